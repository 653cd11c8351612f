// Facts about the computer that the game runs on.
#pragma once

#include <string>
#include <string_view>

namespace engine
{

// The language of this run as an English name: "English", "ChineseSimplified", "German", ... or "Unknown".
// It follows the locale unless the engine's configuration names one.
const std::string& SystemLanguage();
// True for every kind of Chinese.
bool IsSystemLanguageChinese();
// The language name for a locale such as "zh_TW.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

// Sixteen hexadecimal digits that stay the same on one computer.
std::string DeviceUniqueIdentifier();

} // namespace engine
