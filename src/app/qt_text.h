#pragma once
// The one place where the game's texts and file names meet the widgets' QString. The game keeps
// its texts as 8-bit strings in UTF-8 with CR LF line breaks, and file names as the system gives
// them (UTF-8 on Linux); the widgets want QString and LF.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace envoy::qt {

inline QString ToQt(std::string_view text) {
    QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

// File names keep their line breaks: a name may hold any byte but the slash and the zero.
inline QString ToQtFileName(const std::filesystem::path& path) {
    return QString::fromUtf8(path.native().data(), static_cast<qsizetype>(path.native().size()));
}

inline std::filesystem::path FromQtFileName(const QString& path) {
    return std::filesystem::path(FromQt(path));
}

}  // namespace envoy::qt
