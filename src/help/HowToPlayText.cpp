#include "help/HowToPlayText.h"

#include <QCoreApplication>

namespace ostrivan {

namespace {

// One message, so that a translation words the text in as many lines as it needs. Leading
// blanks are full-width spaces; the figures rely on a fixed-pitch font in which a full-width
// character is as wide as two half-width ones. The sections on the keys and the later menu
// items and on the problems, the clock and the kept game follow the same layout: wrapped by
// hand to the box's width, a heading in angle brackets, numbered items whose first line is
// indented one step further.
// clang-format off
constexpr const char* s_text = QT_TRANSLATE_NOOP("HowToPlay",
    "\n"
    "　　Ostrivan(Ostrivan)は、正方形を５個つなげた形で、１２種類の形が\n"
    "　できます。Ostrivanの箱詰め(Ostrivan Packing)は、１２種類のピース\n"
    "　を１個づつ使って、１０×６の盤面にぴったり収まるように敷き詰めるゲー\n"
    "　ムです。ピースは回転したり、裏返したりできます。全部で９３５６通りも\n"
    "　のパターンがあるようです。\n"
    "\n"
    "＜ゲームの進め方＞\n"
    "　１．ピースの選択\n"
    "　　　画面上からピースを左クリックで選択します｡選択されたピースは影が\n"
    "　　できます。\n"
    "\n"
    "　２．ピースの移動\n"
    "　　　選択したピースをドラッグします。ドロップした位置が、盤面上で他の\n"
    "　　ピースと重なったりしなければそこに置かれ、選択が解除されます。\n"
    "\n"
    "　３．ピースの変形\n"
    "　　　選択したピース上で､右クリックすると左に90度回転します｡\n"
    "　　　Shiftキーを押しながら右クリックで左右反転します｡\n"
    "　　　回転や反転はマウスポインタを中心に回転､反転を行います｡\n"
    "\n"
    "　４．記録\n"
    "　　　完成したら､パターンを登録するか聞いてきます｡ＯＫを答えれば､新しい\n"
    "　　パターンかチェックし、登録します。登録しておけば、何パターン完成さ\n"
    "　　せたか、またそのパターンを参照することが、メニューバーの履歴からで\n"
    "　　きます。\n"
    "　　　１パターン完成させると､左右反転､上下反転、180度回転したパターンの\n"
    "　　計４パターンが完成したことになりますが、登録は１パターンで代表され\n"
    "　　ます。従って９３５６／４＝２３３９通り完成させれば、完全制覇となり\n"
    "　　ます。\n"
    "\n"
    "　５．クリア\n"
    "　　　盤面上のピースを全てクリアするには､メニューバーのｹﾞｰﾑから新た\n"
    "　　に始めるを選択します｡\n"
    "\n"
    "\n"
    "＜完全制覇へのヒント＞\n"
    "　　　２３３９通り完成させるのは､遠い道のりです。そんな物好きな人はいな\n"
    "　　いかも知れませんが､ちょっとだけヒントを｡\n"
    "　　　１パターン完成させたら、よ～く、見ましょう。その中に対称形になって\n"
    "　　いる部分はありませんか。たとえば、下のような形ができていた場合、この\n"
    "　　部分のみ左右反転させれば、もう１パターン完成です。\n"
    "　　　　　　□　■\n"
    "　　　　　□□□■■\n"
    "　　　　　　□■■\n"
    "\n"
    "　　　また､ピースを組み合わせた形が相似形になることがあります。たとえば､\n"
    "　　以下のような場合です｡入れ替えれば､また1パターン追加です｡\n"
    "　　　　　　■■ 　　■□\n"
    "　　　　■■■□ ■■■□\n"
    "　　　　□□□□ ■□□□\n"
    "\n"
    "\n"
    "＜便利な機能＞\n"
    "　１．キーボードでの操作\n"
    "　　　Tabキーで盤面にないピースを番号順に､その後で盤面のピースを選択し､\n"
    "　　Shift+Tabキーで逆順に選択します｡矢印キーで１マス､Shiftキーを押し\n"
    "　　ながら矢印キーで１ドット動かし､Enterキーで枠で示した位置に置きます｡\n"
    "　　Rかスペースキーで左に90度回転､Mキーで左右反転､Escキーで選択を解除｡\n"
    "\n"
    "　２．元に戻す・やり直し\n"
    "　　　メニューバーのｹﾞｰﾑから元に戻す(Ctrl+Z)を選択すると１手前に戻り､\n"
    "　　やり直し(Ctrl+Y)で戻した手をやり直します。登録した記録は消えません｡\n"
    "\n"
    "　３．ヒント\n"
    "　　　メニューバーのｹﾞｰﾑからヒント(Ctrl+H)を選択すると､完成できる位置に\n"
    "　　ピースを１個置きます｡\n"
    "\n"
    "　４．解の数\n"
    "　　　メニューバーのｵﾌﾟｼｮﾝから解の数を表示を選択すると､今のピースの置き\n"
    "　　方で完成できる配置の数が､画面の下に表示されます｡\n"
    "\n"
    "　５．片付け\n"
    "　　　メニューバーのｹﾞｰﾑからピースを片付けるを選択すると､盤面に置いてい\n"
    "　　ないピースが全て最初の位置と向きに戻ります｡\n"
    "\n"
    "\n"
    "＜問題と経過時間＞\n"
    "　１．問題\n"
    "　　　メニューバーのｹﾞｰﾑから問題を出すを選択すると､盤面にいくつかのピー\n"
    "　　スを置いた問題が出ます｡置かれたピースは動かせません｡残りのピースで\n"
    "　　完成できる置き方は１通りだけです｡残りのピースは､かんたんで４個､ふつ\n"
    "　　うで６個､むずかしいで８個です｡今日の問題は､同じ日には誰にでも同じ問\n"
    "　　題です｡\n"
    "\n"
    "　２．経過時間\n"
    "　　　メニューバーのｵﾌﾟｼｮﾝから経過時間を表示を選択すると､最初にピースを\n"
    "　　動かしてからの時間が画面の下に表示されます｡問題を完成させると､難しさ\n"
    "　　ごと､日ごとに最速の記録が残ります｡ヒントを使うと記録は残りません｡\n"
    "\n"
    "　３．続きから\n"
    "　　　メニューバーのｵﾌﾟｼｮﾝから終了時の配置を次回に復元するを選択すると､\n"
    "　　終了した時の配置が､次に始めた時にそのまま戻ります｡");
// clang-format on

} // namespace

QString HowToPlayText()
{
    QString text = QCoreApplication::translate("HowToPlay", s_text);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace ostrivan
