/*
 * Builds the whole menu bar at compile time as one array of MenuItem rows and hands it out
 * read-only. Small constexpr helpers fill the nine fields in their declared order. Menu is for
 * menus and submenus, Command for plain items, and Construct for items that start a construction.
 * Disabled and Ticked wrap any of them to change the initial flags. MenuTree gives the array as a
 * span, and FindMenuItem looks a row up by its control name.
 */
#include "window/menu_tree.h"

#include <algorithm>
#include <iterator>

#include "figure/records.h"

namespace zm {
namespace {

// The "none" value that the header gives for newKind1 and needLineKind1; it has the fields'
// std::int16_t type.
constexpr std::int16_t kUnset = -1;

// A top-level menu (no parent) or a submenu.
constexpr MenuItem Menu(std::string_view control, std::string_view caption,
                        std::string_view parent) {
  // Menus run no command (kNone) and carry no construction code, so code is left empty.
  return {control, caption, parent, true, false, MenuCommand::kNone, {}, kUnset, kUnset};
}

// The command alone decides what a click runs. Some kNothing rows are wrapped in Disabled, such as
// mnuDeformPts and the mnuLocusSet items, while mnuPonLine and mnuPonCircle are left enabled.
constexpr MenuItem Command(std::string_view control, std::string_view caption,
                           std::string_view parent, MenuCommand command) {
  return {control, caption, parent, true, false, command, {}, kUnset, kUnset};
}

// An item that starts the construction of `code`, then sets the given settings.
constexpr MenuItem Construct(std::string_view control, std::string_view caption,
                             std::string_view parent, std::string_view code,
                             std::int16_t newKind1 = kUnset, std::int16_t needLineKind1 = kUnset) {
  // Both kinds default to kUnset, so most rows give only their code. One code can serve several
  // rows: "L1" is started by mnlL2P with nothing set, by mnuS2P with NewKind[1] set to kSegment,
  // and by mnuH2P with kHalfLine.
  return {control, caption, parent, true, false, MenuCommand::kConstruct, code, newKind1,
          needLineKind1};
}

// Takes the row by value and returns the changed copy, which lets the wrapper run inside the
// constexpr initializer. MarkOf ANDs this flag with the mode, so a row cleared here never shows
// enabled.
constexpr MenuItem Disabled(MenuItem item) {
  item.enabled = false;
  return item;
}

// Sets only the initial tick. For mnuLocusOff and mnuOchrDisp, MarkOf then takes the tick shown
// from the run's settings instead.
constexpr MenuItem Ticked(MenuItem item) {
  item.checked = true;
  return item;
}

// Keep the menu-bar order, with each parent row ahead of its children, and give a new row the
// control of an existing Menu row as its parent. Redo and Undo appear under both mnuConstruction
// and mnuMeasure, with different control names but the same commands.
constexpr MenuItem kMenuTree[] = {
    Menu("mnuFile", "ﾌｧｲﾙ", ""),
    Command("mnuNew", "新規作成", "mnuFile", MenuCommand::kNew),
    Command("mnuLoad", "例の読み込み", "mnuFile", MenuCommand::kLoad),
    Command("mnuSave", "保存", "mnuFile", MenuCommand::kSave),
    Command("mnuExit", "終了", "mnuFile", MenuCommand::kExit),
    Menu("mnuDeform", "変形", ""),
    Command("mnuDeform1Pt", "1点を動かす", "mnuDeform", MenuCommand::kDeform1Pt),
    Disabled(Command("mnuDeformPts", "複数の点を動かす", "mnuDeform", MenuCommand::kNothing)),
    Disabled(Command("mnuVar", "変数の値を変える", "mnuDeform", MenuCommand::kNothing)),
    Menu("mnuConstruction", "作図(継続)", ""),
    Menu("mnuP", "点", "mnuConstruction"),
    Menu("mnuPcross", "交点", "mnuP"),
    Construct("mnuPcrossLL", "2直線の交点", "mnuPcross", "PC1"),
    Construct("mnuPcrossLC", "直線と円", "mnuPcross", "PC2"),
    Construct("mnuPcrossCC", "2円", "mnuPcross", "PC3"),
    Menu("mnuPdivide", "分点", "mnuP"),
    Construct("mnuPtoubun", "n等分", "mnuPdivide", "PNEQ"),
    Construct("mnuPnaibun", "内分・外分", "mnuPdivide", "PN"),
    Construct("mnuPextension", "2点からの延長", "mnuPdivide", "PEXT"),
    Menu("mnuPcentres", "5心など", "mnuP"),
    Construct("mnuPgaishin", "外心", "mnuPcentres", "P1"),
    Construct("mnuPnaishin", "内心", "mnuPcentres", "P2"),
    Construct("mnuPjushin", "重心", "mnuPcentres", "P3"),
    Construct("mnuPsuishin", "垂心", "mnuPcentres", "P4"),
    Construct("mnuPboushin", "傍心(1つ)", "mnuPcentres", "P5"),
    Construct("mnuP9ptcCenter", "九点円の中心", "mnuPcentres", "P6"),
    Menu("mnuPtransform", "移動・変換", "mnuP"),
    Construct("mnuProtate", "点の回転", "mnuPtransform", "PT1"),
    Construct("mnuPlinesym", "線対称移動", "mnuPtransform", "PT2"),
    Construct("mnuPPsym", "点対称移動", "mnuPtransform", "PT3"),
    Construct("mnuPinversion", "円に関する反転", "mnuPtransform", "PT4"),
    Menu("mnuPnew", "新しい点の追加", "mnuP"),
    Command("mnuPnewFreeP", "自由な新しい点", "mnuPnew", MenuCommand::kFreePoint),
    Menu("mnuPonFigure", "図形上の新しい点", "mnuP"),
    Command("mnuPonLine", "直線上", "mnuPonFigure", MenuCommand::kNothing),
    Command("mnuPonCircle", "円上", "mnuPonFigure", MenuCommand::kNothing),
    Menu("mnuPother", "その他", "mnuP"),
    Construct("mnuPxy", "xy座標を与える", "mnuPother", "PXY"),
    Menu("mnuL", "直線", "mnuConstruction"),
    Construct("mnlL2P", "2点を結ぶ", "mnuL", "L1"),
    Construct("mnuLLP1", "直線に平行,1点を通る", "mnuL", "L2"),
    Construct("mnuLLP2", "直線に垂直,1点を通る", "mnuL", "L3"),
    Construct("mnuLperpendicular", "線分の垂直二等分線", "mnuL", "L4", kUnset, kSegment),
    Construct("mnuLPCtangent", "1点を通る,円の接線", "mnuL", "L5"),
    Construct("mnuL2Ctangent1", "2円の共通外接線", "mnuL", "L6"),
    Construct("mnuL2Ctangent2", "2円の共通内接線", "mnuL", "L7"),
    Construct("mnuLPCpole", "点の円に関する極線", "mnuL", "L8"),
    Menu("mnuS", "線分,多角形", "mnuConstruction"),
    Construct("mnuS2P", "2点を結ぶ線分", "mnuS", "L1", kSegment),
    Construct("mnuSPLperpendicular", "垂線の足(1点から直線へ)", "mnuS", "L3"),
    Construct("mnuSpolygon", "多角形", "mnuS", "LPGN"),
    Construct("mnuSRegularPolygon", "正多角形", "mnuS", "LRGN"),
    Menu("mnuH", "半直線", "mnuConstruction"),
    Construct("mnuH2P", "2点を結ぶ", "mnuH", "L1", kHalfLine),
    Construct("mnuHbisector", "角の2等分線", "mnuH", "LH1", kHalfLine),
    Construct("mnuHNsector", "角のn等分", "mnuH", "LH2+"),
    Menu("mnuC", "円", "mnuConstruction"),
    Construct("mnuCPN", "中心と半径", "mnuC", "C1"),
    Construct("mnuC2P", "中心と1点", "mnuC", "C2"),
    Construct("mnuCgaisetsu", "3点(外接円)", "mnuC", "C3"),
    Construct("mnuCdiameter", "直径", "mnuC", "C4", kUnset, kSegment),
    Construct("mnuCnaisetsu", "内接円", "mnuC", "C5"),
    Construct("mnuCbousetsu", "傍接円(1つ)", "mnuC", "C6"),
    Construct("mnuC9pt", "九点円", "mnuC", "C7"),
    Menu("mnuCMP", "複素数", "mnuConstruction"),
    Construct("mnuCMPplus", "＋", "mnuCMP", "PO+"),
    Construct("mnuCMPminus", "－", "mnuCMP", "PO-"),
    Construct("mnuCMPmulti", "×", "mnuCMP", "PO*"),
    Construct("mnuCMPdiv", "÷", "mnuCMP", "PO/"),
    Construct("mnuCMPpower", "  ＾  （べき）", "mnuCMP", "PO^"),
    Construct("mnuCMPinv", "逆数(1/Z)", "mnuCMP", "PO-1"),
    Command("mnuCredo", "繰り返し(Redo)", "mnuConstruction", MenuCommand::kRedo),
    Command("mnuCundo", "最後抹消(undo)", "mnuConstruction", MenuCommand::kUndo),
    Menu("mnuMeasure", "測定", ""),
    Menu("mnuMdis", "距離", "mnuMeasure"),
    Construct("mnuMdis2P", "2点", "mnuMdis", "ND2P"),
    Construct("mnuMdisPL", "点と直線", "mnuMdis", "NDPL"),
    Construct("mnuMdisPC", "点と円", "mnuMdis", "NDPC"),
    Construct("mnuMdis2L", "2直線", "mnuMdis", "ND2L"),
    Construct("mnuMdisLC", "直線と円", "mnuMdis", "NDLC"),
    Construct("mnuMdis2C", "2円", "mnuMdis", "ND2C"),
    Menu("mnuMangle", "角度", "mnuMeasure"),
    Construct("mnuMangle1", "3点(0 - 180)", "mnuMangle", "NA3P"),
    Construct("mnuMangle2", "3点(0 - 360)", "mnuMangle", "NA3*"),
    Construct("mnuMangle3", "3点(-180 - 180)", "mnuMangle", "NA3+"),
    Construct("mnuMangle2L", "2直線 (0 - 90)", "mnuMangle", "NA2L"),
    Menu("mnuMarea", "面積", "mnuMeasure"),
    Construct("mnuMarea3P1", "3角形", "mnuMarea", "NAR3"),
    Construct("mnuMarea3P2", "3角形(+/-)", "mnuMarea", "NAR+"),
    Menu("mnuMlength", "長さ", "mnuMeasure"),
    Construct("mnuMlengthCenshu", "円周", "mnuMlength", "NLC"),
    Construct("mnuMlengthCradius", "円の半径", "mnuMlength", "NRC"),
    Menu("mnuMF", "関数", "mnuMeasure"),
    Construct("mnuMFsin", "SIN", "mnuMF", "NSIN"),
    Construct("mnuMFcos", "COS", "mnuMF", "NCOS"),
    Construct("mnuMFtan", "TAN", "mnuMF", "NTAN"),
    Disabled(Command("mnuMcalc", "数式", "mnuMeasure", MenuCommand::kNothing)),
    Command("mnuMredo", "繰り返し(Redo)", "mnuMeasure", MenuCommand::kRedo),
    Command("mnuMundo", "最後抹消(Undo)", "mnuMeasure", MenuCommand::kUndo),
    Menu("mnuZom", "ｽﾞｰﾑ", ""),
    Command("mnuZoomDefault", "標準に戻す", "mnuZom", MenuCommand::kZoomDefault),
    Command("mnuZoomIn", "* 2", "mnuZom", MenuCommand::kZoomIn),
    Command("mnuZoomOut", "/ 2", "mnuZom", MenuCommand::kZoomOut),
    Menu("mnuLocus", "軌跡", ""),
    Command("mnuLocusOn", "On", "mnuLocus", MenuCommand::kLocusOn),
    Ticked(Command("mnuLocusOff", "Off", "mnuLocus", MenuCommand::kLocusOff)),
    Command("mnuLocusReset", "消去", "mnuLocus", MenuCommand::kLocusReset),
    Disabled(Menu("mnuLocusSet", "設定", "mnuLocus")),
    Disabled(Command("mnuLocusSetP", "点", "mnuLocusSet", MenuCommand::kNothing)),
    Disabled(Command("mnuLocusSetL", "直線", "mnuLocusSet", MenuCommand::kNothing)),
    Disabled(Command("mnuLocusSetC", "円", "mnuLocusSet", MenuCommand::kNothing)),
    Disabled(Command("mnuLocusSetVar", "変数", "mnuLocusSet", MenuCommand::kNothing)),
    Menu("mnuOption", "ｵﾌﾟｼｮﾝ", ""),
    Ticked(Command("mnuOchrDisp", "文字表示", "mnuOption", MenuCommand::kChrDisp)),
    Command("mnuOAxis", "座標軸の表示", "mnuOption", MenuCommand::kAxis),
    Command("mnuWidth", "線の幅", "mnuOption", MenuCommand::kWidth),
    Command("mnuFont", "字の大きさ", "mnuOption", MenuCommand::kFont),
    Command("mnuKeta", "測定値の桁数", "mnuOption", MenuCommand::kKeta),
    Menu("mnuEdit", "編集", ""),
    Command("mnuEditFigDataView", "作図データの分析", "mnuEdit", MenuCommand::kReport),
    Command("mnuBench", "ベンチマーク(100回変形)", "mnuEdit", MenuCommand::kBench),
    Menu("mnuHelp", "ﾍﾙﾌﾟ", ""),
    Command("mnuVersion", "ﾊﾞｰｼﾞｮﾝ", "mnuHelp", MenuCommand::kVersion),
};

}  // namespace

// The span refers to the namespace-scope array, which has static storage, so it stays valid for
// the whole run.
std::span<const MenuItem> MenuTree() { return kMenuTree; }

// A linear search over the table that returns the first row whose control matches. The pointer
// aims into the static array, so a caller may keep it.
const MenuItem* FindMenuItem(std::string_view control) {
  const auto* item = std::find_if(std::begin(kMenuTree), std::end(kMenuTree),
                                  [control](const MenuItem& m) { return m.control == control; });
  // find_if returns the end pointer when nothing matched. That is turned into nullptr so that
  // callers need only a null check.
  return item == std::end(kMenuTree) ? nullptr : item;
}

}  // namespace zm
