// Reads the GDI object count of the process that owns the window titled
// Orvella_Main twice, the given seconds apart (3 unless told), and prints
// "first=N second=M". A saver that made GDI objects as the frames go by, and
// kept them, would show it here. Exit code 0 once both are read, 1 without
// such a window or when its process cannot be read.
//
// Windows counts them with GetGuiResources. Wine has that call only as a
// stub, but keeps the documented per-process handle table that the process
// environment block points to, with a type in each used entry: counted there.
#include <windows.h>
#include <winternl.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// One entry of the table: the object, its owner, its generation, its type.
struct HandleEntry {
  UINT64 object;
  ULONG owner;
  USHORT unique;
  UCHAR type;
  UCHAR flags;
  UINT64 user_pointer;
};
static_assert(sizeof(HandleEntry) == 24);

constexpr std::size_t kHandleEntries = 0x10000;
// Where the process environment block of a 64-bit process keeps the table.
constexpr std::size_t kHandleTableInPeb = 0xF8;

template <typename T>
bool Read(HANDLE process, UINT64 address, T* into, std::size_t count = 1) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, reinterpret_cast<const void*>(address), into, sizeof(T) * count,
                           &read) &&
         read == sizeof(T) * count;
}

std::optional<long> CountInHandleTable(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) !=
      0) {
    return std::nullopt;
  }
  UINT64 table = 0;
  const auto peb = reinterpret_cast<UINT64>(basic.PebBaseAddress);
  if (!Read(process, peb + kHandleTableInPeb, &table) || table == 0) return std::nullopt;
  std::vector<HandleEntry> entries(kHandleEntries);
  if (!Read(process, table, entries.data(), entries.size())) return std::nullopt;
  long used = 0;
  for (const HandleEntry& entry : entries) used += entry.type != 0 ? 1 : 0;
  return used;
}

std::optional<long> GdiObjects(HANDLE process) {
  SetLastError(0);
  const DWORD counted = GetGuiResources(process, GR_GDIOBJECTS);
  if (counted != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counted;
  return CountInHandleTable(process);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc == 2 ? std::atoi(argv[1]) : 3;
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  if (!saver) {
    std::puts("no window titled Orvella_Main");
    return 1;
  }
  DWORD id = 0;
  GetWindowThreadProcessId(saver, &id);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
  if (!process) {
    std::printf("cannot open process %lu\n", id);
    return 1;
  }
  const std::optional<long> first = GdiObjects(process);
  Sleep(static_cast<DWORD>(seconds) * 1000);
  const std::optional<long> second = GdiObjects(process);
  CloseHandle(process);
  if (!first || !second) {
    std::puts("cannot count the process's GDI objects");
    return 1;
  }
  std::printf("first=%ld second=%ld\n", *first, *second);
  return 0;
}
