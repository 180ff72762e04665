#pragma once
// What the game and its web view helper (tools/webview) say to each other over the helper's
// stdin and stdout: one JSON object a line. Commands carry "do", events carry "on".
//
//   game -> helper                               helper -> game
//   {"do":"load","url":U}                        {"on":"ready"}  (the page's window exists)
//   {"do":"back"} {"do":"stop"}                  {"on":"started","url":U} {"on":"finished","url":U}
//   {"do":"clean-cache"}                         {"on":"failed","url":U,"reason":R}
//   {"do":"place","x","y","width","height"}      {"on":"url","url":U}  (the address changed)
//   {"do":"show"} {"do":"hide"}                  {"on":"close"}  (the page or its window closed)
//   {"do":"run","id":I,"script":S}               {"on":"script","id":I,"code":C,"data":D}
//                                                {"on":"log","level":"info|warning|error","text":T}
// Closing the helper's stdin tells it to quit.

namespace holdout::webview_protocol {

inline constexpr const char* kCommand = "do";
inline constexpr const char* kEvent = "on";

namespace command {
inline constexpr const char* kLoad = "load";
inline constexpr const char* kBack = "back";
inline constexpr const char* kStop = "stop";
inline constexpr const char* kCleanCache = "clean-cache";
inline constexpr const char* kPlace = "place";
inline constexpr const char* kShow = "show";
inline constexpr const char* kHide = "hide";
inline constexpr const char* kRun = "run";
}  // namespace command

namespace event {
inline constexpr const char* kReady = "ready";
inline constexpr const char* kStarted = "started";
inline constexpr const char* kFinished = "finished";
inline constexpr const char* kFailed = "failed";
inline constexpr const char* kUrl = "url";
inline constexpr const char* kClose = "close";
inline constexpr const char* kScript = "script";
inline constexpr const char* kLog = "log";
}  // namespace event

// The code of a script call that succeeded; failures carry the web engine's error number.
inline constexpr const char* kScriptSucceeded = "0";

}  // namespace holdout::webview_protocol
