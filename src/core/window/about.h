#pragma once
// The version box ZMfrmAbout: its texts, set when it is loaded, and its two buttons.

#include <string>

#include "figure/app.h"

namespace zm {

struct AboutTexts {
  std::string caption;         // the box's caption
  std::string lblTitle;        // the program's title
  std::string lblVersion;      // "ﾊﾞｰｼﾞｮﾝ " and the program's version
  std::string lblDescription;  // what the program is for
};

AboutTexts AboutBoxTexts();

// "ﾊﾞｰｼﾞｮﾝ": shows the box without waiting.
void mnuVersion_Click(App& app);

// The handlers of the box, named as the box's own controls are.
namespace ZMfrmAbout {
void cmdOK_Click(App& app);     // "OK" closes the box
void Command1_Click(App& app);  // "システム情報"
}  // namespace ZMfrmAbout

}  // namespace zm
