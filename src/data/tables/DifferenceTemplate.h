#pragma once

#include "data/Table.h"
#include "data/tables/MainTemplate.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// The switches of a distribution channel, by lower-cased app tag. The first row serves every tag without one.
struct DifferenceTemplate : Table<DifferenceTemplate>
{
    static constexpr std::string_view kName = "DifferenceTemplate";
    using Table::Table;

    RowList<MainTemplate> MainList = NextCell();
    const MainTemplate* Main = First(MainList);
    bool CanIap = NextCell();
    bool HasRestore = NextCell();
    bool ShowAgeNotice = NextCell();
    bool ShowAgeLimit = NextCell();
    bool ShowSupportEmail = NextCell();
    bool ShowHealthTips = NextCell();
    RowList<StringTemplate> UserAgreeInfoList = NextCell();
    const StringTemplate* UserAgreeInfo = First(UserAgreeInfoList);
    RowList<StringTemplate> PrivacyAgreeInfoList = NextCell();
    const StringTemplate* PrivacyAgreeInfo = First(PrivacyAgreeInfoList);
    bool ShowUserAgreeSetting = NextCell();
    bool ShowPrivacyAgreeSetting = NextCell();
    bool ShowPrivacyAgree = NextCell(); // The launch asks for consent.
    bool ShowKavoLogo = NextCell();
    bool ShowZemliLogo = NextCell();
    bool ShowOstraLogo = NextCell();
    bool ShowPindleLogo = NextCell();
    bool ShowQuitButton = NextCell();
    bool ShowNervaMoreGame = NextCell();  // The channel's own "more games" entry.
    bool ShowNormalMoreGame = NextCell(); // The cross-promotion entry.
    bool ShowRate = NextCell();
};

} // namespace larkspur
