#pragma once
// The main menu's dialogs, each a hidden root the map's buttons open by name: "panel_Setting"
// (with its "panel_Reset"), "Panel_Exit" (also opened by the back key), "Panel_Warning" (its
// message goes in the label "text_Warning" before it is shown) and the information panel
// "panel_infor".

namespace holdout {

class ResumeLevel;
class Scene;

void BuildMenuDialogs(Scene& scene);
// "Panel_Resume": the title's offer to take up a level left in play.
ResumeLevel& BuildResumeDialog(Scene& scene);

}  // namespace holdout
