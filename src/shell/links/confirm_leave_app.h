#pragma once

#include <string>
#include <string_view>

namespace olv {

class App;

inline constexpr std::string_view leaveAppDefaultTitle = "Zur Website";
inline constexpr std::string_view leaveAppDefaultMessage = "Möchtest du die App wirklich verlassen?";
inline constexpr std::string_view leaveAppNoButton = "Nein, noch nicht";
inline constexpr std::string_view leaveAppYesButton = "Ja";

// Leaves the app for a web page, mail address or store page. On iOS an alert
// asks first and only "Ja" opens the address (a platform without alerts opens
// nothing); elsewhere it opens at once. An answer that arrives after the App is
// gone opens nothing.
void confirmLeaveApp(App& app, const std::string& url, std::string_view title = leaveAppDefaultTitle,
                     std::string_view message = leaveAppDefaultMessage);

} // namespace olv
