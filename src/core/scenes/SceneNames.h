// The scenes in assets/scenes.
#pragma once

#include <string_view>

namespace larkspur
{

// Names by which scenes are loaded and the active one is recognised, so a renamed scene needs its
// constant changed too; home is "StoreScene" and the board "GameScene".
inline constexpr std::string_view kSplashScene = "SplashScene";
inline constexpr std::string_view kLoadingScene = "LoadingScene";
inline constexpr std::string_view kBlankScene = "LoadingBlankScene";
inline constexpr std::string_view kHomeScene = "StoreScene";
inline constexpr std::string_view kBoardScene = "GameScene";
inline constexpr std::string_view kEditorScene = "EditorScene";
inline constexpr std::string_view kViewerScene = "ViewerScene";

} // namespace larkspur
