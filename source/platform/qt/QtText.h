#pragma once
// The system's texts are 8-bit Windows-1252; Qt's are Unicode. These convert
// at the Qt edge and nowhere else.

#include <QList>
#include <QString>

#include <string>

QString AnsiToQString(const std::string& text);
// A character without a Windows-1252 form becomes "?".
std::string QStringToAnsi(const QString& text);
// The characters of `text` that have no Windows-1252 form, in order.
std::u32string CharactersOutsideWindows1252(const QString& text);
