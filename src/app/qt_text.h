#pragma once
// The game's texts are 8-bit strings with CR LF line breaks; the widgets want QString and LF.

#include <QString>
#include <string>
#include <string_view>

namespace envoy::qt {

inline QString ToQt(std::string_view text) {
    QString converted = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

inline std::string FromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace envoy::qt
