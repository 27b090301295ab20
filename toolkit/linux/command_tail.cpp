#include "toolkit/linux/command_tail.h"

#include <QString>

#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

// Backslashes are plain characters except in a run that ends at a quote: there
// each stands for half of itself, and an odd one makes the quote a character.
QString Quoted(const QString& argument) {
  const bool blank = argument.isEmpty() || argument.contains(u' ') || argument.contains(u'\t');
  if (!blank && !argument.contains(u'"')) return argument;
  QString quoted;
  if (blank) quoted += u'"';
  qsizetype backslashes = 0;
  for (const QChar c : argument) {
    if (c == u'"') quoted += QString(backslashes + 1, u'\\');
    backslashes = c == u'\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  // Those before the closing quote would otherwise escape it.
  if (blank) quoted += QString(backslashes, u'\\') + u'"';
  return quoted;
}

}  // namespace

Text CommandTail(int argc, const char* const* argv) {
  QString tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += u' ';
    tail += Quoted(QString::fromLocal8Bit(argv[i]));
  }
  return ToText(tail);
}

}  // namespace tk::qt
