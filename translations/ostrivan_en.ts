<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>HistoryMessages</name>
    <message>
        <source>%1番目の新しいパターンとして登録しました</source>
        <extracomment>%1 is the new record&apos;s number, with a leading blank in place of a sign.</extracomment>
        <translation>Registered as new solution number%1.</translation>
    </message>
    <message>
        <source>登録パターン(%1)と同一です</source>
        <translation>This solution is already registered as number%1.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の左右反転形と同一です</source>
        <translation>This is registered solution%1, mirrored left to right.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の180度回転形と同一です</source>
        <translation>This is registered solution%1, given a half turn.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の上下反転形と同一です</source>
        <translation>This is registered solution%1, mirrored top to bottom.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の右90度回転形と同一です</source>
        <translation>This is registered solution%1, given a quarter turn to the right.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の左90度回転形と同一です</source>
        <translation>This is registered solution%1, given a quarter turn to the left.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の対角反転形と同一です</source>
        <translation>This is registered solution%1, mirrored in the diagonal from top left to bottom right.</translation>
    </message>
    <message>
        <source>登録パターン(%1)の逆対角反転形と同一です</source>
        <translation>This is registered solution%1, mirrored in the diagonal from top right to bottom left.</translation>
    </message>
    <message>
        <source>ほかのプログラムが登録中です。しばらくしてからもう一度登録してください</source>
        <translation>Another copy of the game is registering a solution. Please try again in a moment.</translation>
    </message>
    <message>
        <source>File Can&apos;t Open :%1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Record Data Get Error!</source>
        <translation>This solution could not be read from its record.</translation>
    </message>
    <message>
        <source>未完成です</source>
        <translation>The board is not complete yet.</translation>
    </message>
    <message>
        <source>完成です。ﾊﾟﾀｰﾝを登録しますか？</source>
        <translation>Complete! Register this solution?</translation>
    </message>
    <message>
        <source>この盤のパターンではないので登録できません</source>
        <translation>This solution is of another board and cannot be registered.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>
&#x3000;&#x3000;Ostrivan(Ostrivan)は、正方形を５個つなげた形で、１２種類の形が
&#x3000;できます。Ostrivanの箱詰め(Ostrivan Packing)は、１２種類のピース
&#x3000;を１個づつ使って、１０×６の盤面にぴったり収まるように敷き詰めるゲー
&#x3000;ムです。ピースは回転したり、裏返したりできます。全部で９３５６通りも
&#x3000;のパターンがあるようです。

＜ゲームの進め方＞
&#x3000;１．ピースの選択
&#x3000;&#x3000;&#x3000;画面上からピースを左クリックで選択します｡選択されたピースは影が
&#x3000;&#x3000;できます。

&#x3000;２．ピースの移動
&#x3000;&#x3000;&#x3000;選択したピースをドラッグします。ドロップした位置が、盤面上で他の
&#x3000;&#x3000;ピースと重なったりしなければそこに置かれ、選択が解除されます。

&#x3000;３．ピースの変形
&#x3000;&#x3000;&#x3000;選択したピース上で､右クリックすると左に90度回転します｡
&#x3000;&#x3000;&#x3000;Shiftキーを押しながら右クリックで左右反転します｡
&#x3000;&#x3000;&#x3000;回転や反転はマウスポインタを中心に回転､反転を行います｡

&#x3000;４．記録
&#x3000;&#x3000;&#x3000;完成したら､パターンを登録するか聞いてきます｡ＯＫを答えれば､新しい
&#x3000;&#x3000;パターンかチェックし、登録します。登録しておけば、何パターン完成さ
&#x3000;&#x3000;せたか、またそのパターンを参照することが、メニューバーの履歴からで
&#x3000;&#x3000;きます。
&#x3000;&#x3000;&#x3000;１パターン完成させると､左右反転､上下反転、180度回転したパターンの
&#x3000;&#x3000;計４パターンが完成したことになりますが、登録は１パターンで代表され
&#x3000;&#x3000;ます。従って９３５６／４＝２３３９通り完成させれば、完全制覇となり
&#x3000;&#x3000;ます。

&#x3000;５．クリア
&#x3000;&#x3000;&#x3000;盤面上のピースを全てクリアするには､メニューバーのｹﾞｰﾑから新た
&#x3000;&#x3000;に始めるを選択します｡


＜完全制覇へのヒント＞
&#x3000;&#x3000;&#x3000;２３３９通り完成させるのは､遠い道のりです。そんな物好きな人はいな
&#x3000;&#x3000;いかも知れませんが､ちょっとだけヒントを｡
&#x3000;&#x3000;&#x3000;１パターン完成させたら、よ～く、見ましょう。その中に対称形になって
&#x3000;&#x3000;いる部分はありませんか。たとえば、下のような形ができていた場合、この
&#x3000;&#x3000;部分のみ左右反転させれば、もう１パターン完成です。
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;□&#x3000;■
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;□□□■■
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;□■■

&#x3000;&#x3000;&#x3000;また､ピースを組み合わせた形が相似形になることがあります。たとえば､
&#x3000;&#x3000;以下のような場合です｡入れ替えれば､また1パターン追加です｡
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;■■ &#x3000;&#x3000;■□
&#x3000;&#x3000;&#x3000;&#x3000;■■■□ ■■■□
&#x3000;&#x3000;&#x3000;&#x3000;□□□□ ■□□□


＜便利な機能＞
&#x3000;１．キーボードでの操作
&#x3000;&#x3000;&#x3000;Tabキーで盤面にないピースを番号順に､その後で盤面のピースを選択し､
&#x3000;&#x3000;Shift+Tabキーで逆順に選択します｡矢印キーで１マス､Shiftキーを押し
&#x3000;&#x3000;ながら矢印キーで１ドット動かし､Enterキーで枠で示した位置に置きます｡
&#x3000;&#x3000;Rかスペースキーで左に90度回転､Mキーで左右反転､Escキーで選択を解除｡

&#x3000;２．元に戻す・やり直し
&#x3000;&#x3000;&#x3000;メニューバーのｹﾞｰﾑから元に戻す(Ctrl+Z)を選択すると１手前に戻り､
&#x3000;&#x3000;やり直し(Ctrl+Y)で戻した手をやり直します。登録した記録は消えません｡

&#x3000;３．ヒント
&#x3000;&#x3000;&#x3000;メニューバーのｹﾞｰﾑからヒント(Ctrl+H)を選択すると､完成できる位置に
&#x3000;&#x3000;ピースを１個置きます｡

&#x3000;４．解の数
&#x3000;&#x3000;&#x3000;メニューバーのｵﾌﾟｼｮﾝから解の数を表示を選択すると､今のピースの置き
&#x3000;&#x3000;方で完成できる配置の数が､画面の下に表示されます｡

&#x3000;５．片付け
&#x3000;&#x3000;&#x3000;メニューバーのｹﾞｰﾑからピースを片付けるを選択すると､盤面に置いてい
&#x3000;&#x3000;ないピースが全て最初の位置と向きに戻ります｡


＜問題と経過時間＞
&#x3000;１．問題
&#x3000;&#x3000;&#x3000;メニューバーのｹﾞｰﾑから問題を出すを選択すると､盤面にいくつかのピー
&#x3000;&#x3000;スを置いた問題が出ます｡置かれたピースは動かせません｡残りのピースで
&#x3000;&#x3000;完成できる置き方は１通りだけです｡残りのピースは､かんたんで４個､ふつ
&#x3000;&#x3000;うで６個､むずかしいで８個です｡今日の問題は､同じ日には誰にでも同じ問
&#x3000;&#x3000;題です｡

&#x3000;２．経過時間
&#x3000;&#x3000;&#x3000;メニューバーのｵﾌﾟｼｮﾝから経過時間を表示を選択すると､最初にピースを
&#x3000;&#x3000;動かしてからの時間が画面の下に表示されます｡問題を完成させると､難しさ
&#x3000;&#x3000;ごと､日ごとに最速の記録が残ります｡ヒントを使うと記録は残りません｡

&#x3000;３．続きから
&#x3000;&#x3000;&#x3000;メニューバーのｵﾌﾟｼｮﾝから終了時の配置を次回に復元するを選択すると､
&#x3000;&#x3000;終了した時の配置が､次に始めた時にそのまま戻ります｡


＜盤の形＞
&#x3000;１．盤を選ぶ
&#x3000;&#x3000;&#x3000;メニューバーのｵﾌﾟｼｮﾝから盤の形を選ぶと､6×10 (標準)のほかに5×12､
&#x3000;&#x3000;4×15､3×20､8×8 (中央に穴)の盤でも遊べます｡8×8は中央の２×２マス
&#x3000;&#x3000;が穴になっていて､ピースは置けません｡盤を変えると新しいゲームになり､
&#x3000;&#x3000;元に戻す(Ctrl+Z)で前の盤と配置に戻ります｡選んだ盤は次に始めた時も
&#x3000;&#x3000;そのままです｡

&#x3000;２．盤ごとの記録
&#x3000;&#x3000;&#x3000;完全制覇となるパターンの数は､6×10で２３３９､5×12で１０１０､
&#x3000;&#x3000;4×15で３６８､3×20で２､8×8で６５通りです｡8×8は正方形なので､90度
&#x3000;&#x3000;回転や斜めの反転も含めた８パターンが１パターンで代表されます｡履歴
&#x3000;&#x3000;の90のボタンで盤面のパターンを左に90度回転できます｡登録した記録､
&#x3000;&#x3000;解の数､ヒント､問題と最速の記録は､盤ごとに別々です｡</source>
        <translation>
  The Ostrivan pieces are the twelve shapes made by joining
five squares edge to edge. In Ostrivan Packing you pack all
twelve, each used once, into a 10 x 6 board without a gap.
Pieces can be turned and flipped over. There seem to be no
fewer than 9356 ways to fill the board.

&lt;How to play&gt;
 1. Choosing a piece
    Left-click a piece to choose it. The chosen piece casts
  a shadow.

 2. Moving a piece
    Drag the chosen piece. If it overlaps no other piece
  where you drop it on the board, it stays there and is no
  longer chosen.

 3. Turning a piece
    Right-click the chosen piece to turn it 90 degrees to
  the left. Hold Shift and right-click to mirror it left to
  right. A piece turns and mirrors about the mouse pointer.

 4. Registering
    When the board is full, the game asks whether to
  register the solution. Answer OK and it checks that the
  solution is new and registers it. Registered solutions
  can be counted and looked at again from History in the
  menu bar.
    Each solution brings three more with it: its left-right
  mirror, its top-bottom mirror and its half turn, but the
  four are registered as one. So 9356 / 4 = 2339 solutions
  make the whole collection.

 5. Clearing
    To clear every piece off the board, choose New Game in
  the Game menu of the menu bar.


&lt;Hints for the whole collection&gt;
    Finding all 2339 solutions is a long road. Perhaps no
  one is that keen, but here is a small hint anyway.
    Once you have a solution, look at it closely. Is any
  part of it symmetric? If shapes like the ones below have
  formed, mirror just that part and you have another
  solution.
           ░░  ██
         ░░░░░░████
           ░░████

    Sometimes pieces also combine into shapes that match
  each other, as below. Swap them and you have one more.
            ████       ██░░
        ██████░░   ██████░░
        ░░░░░░░░   ██░░░░░░


&lt;Handy features&gt;
 1. Playing with the keyboard
    Tab chooses the pieces off the board in number order,
  then those on the board; Shift+Tab goes the other way.
  The arrow keys move the piece by one square, or by one
  pixel with Shift held, and Enter puts it down where the
  frame shows. R or Space turns it 90 degrees to the left,
  M mirrors it left to right, and Esc lets it go.

 2. Undo and redo
    Undo (Ctrl+Z) in the Game menu takes back the last
  move, and Redo (Ctrl+Y) makes it again. Registered
  solutions stay registered.

 3. Hint
    Hint (Ctrl+H) in the Game menu puts one piece where it
  can still be part of a solution.

 4. Completion count
    Show Completion Count in the Options menu shows, below
  the board, in how many ways the pieces placed so far can
  still be completed.

 5. Tidying up
    Tidy Up Pieces in the Game menu puts every piece that
  is not on the board back in its first place and turn.


&lt;Puzzles and the clock&gt;
 1. Puzzles
    New Puzzle in the Game menu lays some of the pieces on
  the board and leaves the rest for you to place: 4 in
  Easy, 6 in Medium and 8 in Hard. The pieces laid for you
  cannot be moved, and the ones left complete the board in
  exactly one way. The Puzzle of the Day is the same for
  everyone on the same day.

 2. Elapsed time
    Show Elapsed Time in the Options menu shows, below the
  board, the time since your first move. Finish a puzzle
  and the best time of its level, or of its day, is kept.
  A puzzle finished with a hint keeps no time.

 3. Carrying on
    Restore the Board at the Next Start in the Options menu
  keeps the board as it is when you quit, and shows it
  again the next time the game starts.


&lt;Boards&gt;
 1. Choosing a board
    Board in the Options menu offers, besides 6×10
  (standard), the boards 5×12, 4×15, 3×20 and 8×8 (hole in
  the middle), whose middle 2 x 2 squares are a hole no
  piece can cover. Another board starts a new game; Undo
  (Ctrl+Z) brings back the board and the pieces before it.
  The board chosen stays for the next start.

 2. Each board&apos;s records
    The whole collection is 2339 solutions on 6×10, 1010 on
  5×12, 368 on 4×15, 2 on 3×20 and 65 on 8×8. The 8×8 board
  is square, so quarter turns and diagonal mirrors count as
  the same solution too: eight forms are registered as one.
  The 90 button of the history turns the board&apos;s solution
  90 degrees to the left. Registered solutions, the
  completion count, hints, puzzles and best times are kept
  for each board apart.</translation>
    </message>
</context>
<context>
    <name>KeepInsideOption</name>
    <message>
        <source>ピースを窓の中に収める(&amp;K)</source>
        <translation>&amp;Keep Pieces Inside the Window</translation>
    </message>
</context>
<context>
    <name>PieceAccessible</name>
    <message>
        <source>ピース %1</source>
        <translation>Piece %1</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 選択中 盤外 (%2 %3)</source>
        <translation>%1 selected, off the board (%2, %3)</translation>
    </message>
    <message>
        <source>%1 選択中 %2 %3の上</source>
        <translation>%1 selected, over %2, %3</translation>
    </message>
    <message>
        <source>%1 盤外</source>
        <translation>%1 off the board</translation>
    </message>
    <message>
        <source>%1 盤上 %2 %3</source>
        <translation>%1 on the board, %2, %3</translation>
    </message>
    <message>
        <source>%1行 %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>盤上のピース %1 個, 空き: %2</source>
        <translation>Pieces on the board: %1; free: %2</translation>
    </message>
    <message>
        <source>%1〜%2列</source>
        <translation>columns %1-%2</translation>
    </message>
    <message>
        <source>%1〜%2行</source>
        <translation>rows %1-%2</translation>
    </message>
    <message>
        <source>%1 固定 %2 %3</source>
        <translation>%1 fixed on the board, %2, %3</translation>
    </message>
</context>
<context>
    <name>ZoomOption</name>
    <message>
        <source>表示倍率(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
</context>
<context>
    <name>ostrivan::BoardMenu</name>
    <message>
        <source>6×10 (標準)</source>
        <translation>6×10 (standard)</translation>
    </message>
    <message>
        <source>5×12</source>
        <translation>5×12</translation>
    </message>
    <message>
        <source>4×15</source>
        <translation>4×15</translation>
    </message>
    <message>
        <source>3×20</source>
        <translation>3×20</translation>
    </message>
    <message>
        <source>8×8 (中央に穴)</source>
        <translation>8×8 (hole in the middle)</translation>
    </message>
    <message>
        <source>盤の形(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>盤の形</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>ostrivan::DialogAbout</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ostrivan::DialogColor</name>
    <message>
        <source>ｶﾗｰ設定</source>
        <translation>Piece Colours</translation>
    </message>
    <message>
        <source>見本</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>ピース %1</source>
        <translation>Piece %1</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>前のピース</source>
        <translation>Previous piece</translation>
    </message>
    <message>
        <source>次のピース</source>
        <translation>Next piece</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>標準値に戻す</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>保存値に戻す</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>保存する</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ピース %1 %2</source>
        <translation>Piece %1 %2</translation>
    </message>
</context>
<context>
    <name>ostrivan::DialogGallery</name>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>ギャラリー</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>番号順</source>
        <translation>By number</translation>
    </message>
    <message>
        <source>日付順</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>並べ替え:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>登録したパターン</source>
        <translation>Registered solutions</translation>
    </message>
    <message>
        <source>画像を保存...</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>発見したパターン %1 / %2 (盤の向きを含めて %3 / %4)</source>
        <translation>Solutions found: %1 / %2 (%3 / %4 with the board&apos;s turns)</translation>
    </message>
    <message>
        <source>画像を保存できませんでした: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ostrivan::DialogHist</name>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>登録したパターン</source>
        <translation>Registered solutions</translation>
    </message>
    <message>
        <source>登録数</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>⇔ 左右反転</source>
        <translation>⇔ Mirror left to right</translation>
    </message>
    <message>
        <source>Ζ 180度回転</source>
        <translation>Ζ Half turn</translation>
    </message>
    <message>
        <source>盤面のパターンを左右反転します</source>
        <translation>Mirrors the solution on the board left to right</translation>
    </message>
    <message>
        <source>盤面のパターンを上下反転します</source>
        <translation>Mirrors the solution on the board top to bottom</translation>
    </message>
    <message>
        <source>盤面のパターンを180度回転します</source>
        <translation>Turns the solution on the board by 180 degrees</translation>
    </message>
    <message>
        <source>⇕ 上下反転</source>
        <translation>⇕ Mirror top to bottom</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Mirror left to right</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Mirror top to bottom</translation>
    </message>
    <message>
        <source>180度回転</source>
        <translation>Half turn</translation>
    </message>
    <message>
        <source>左90度回転</source>
        <translation>Quarter turn left</translation>
    </message>
    <message>
        <source>盤面のパターンを左に90度回転します</source>
        <translation>Turns the solution on the board 90 degrees to the left</translation>
    </message>
</context>
<context>
    <name>ostrivan::FormMain</name>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新たに始める(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>履歴(&amp;R)</source>
        <translation>Histo&amp;ry</translation>
    </message>
    <message>
        <source>登録(&amp;S)</source>
        <translation>Regi&amp;ster Solution</translation>
    </message>
    <message>
        <source>参照(&amp;R)</source>
        <translation>&amp;Review Solutions…</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ﾋﾟｰｽｶﾗｰ(&amp;C)</source>
        <translation>Piece &amp;Colours…</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊び方(&amp;P)</source>
        <translation>How to &amp;Play</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About Ostrivan Packing</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>ピースを片付ける(&amp;T)</source>
        <translation>&amp;Tidy Up Pieces</translation>
    </message>
    <message>
        <source>ピースに記号を表示(&amp;L)</source>
        <translation>Show &amp;Letters on the Pieces</translation>
    </message>
    <message>
        <source>ギャラリー(&amp;G)</source>
        <translation>&amp;Gallery…</translation>
    </message>
</context>
<context>
    <name>ostrivan::FrmAbout</name>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>この作品はフリーソフトウェアです。</source>
        <translation>This game is free software.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ostrivan::HintAction</name>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>ピース %1 (%2)</source>
        <translation>piece %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 を外すと %n 通りに完成できます</source>
        <translation>
            <numerusform>Take away %1 and the board can be completed in %n way</numerusform>
            <numerusform>Take away %1 and the board can be completed in %n ways</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ostrivan::ProblemPlay</name>
    <message>
        <source>問題を出す(&amp;P)</source>
        <translation>New &amp;Puzzle</translation>
    </message>
    <message>
        <source>かんたん (残り4ピース)</source>
        <translation>Easy (4 pieces to place)</translation>
    </message>
    <message>
        <source>ふつう (残り6ピース)</source>
        <translation>Medium (6 pieces to place)</translation>
    </message>
    <message>
        <source>むずかしい (残り8ピース)</source>
        <translation>Hard (8 pieces to place)</translation>
    </message>
    <message>
        <source>今日の問題(&amp;D)</source>
        <translation>Puzzle of the &amp;Day</translation>
    </message>
    <message>
        <source>経過時間を表示(&amp;T)</source>
        <translation>Show Elapsed &amp;Time</translation>
    </message>
    <message>
        <source>終了時の配置を次回に復元する(&amp;E)</source>
        <translation>R&amp;estore the Board at the Next Start</translation>
    </message>
    <message>
        <source>完成 %1</source>
        <translation>Complete %1</translation>
    </message>
    <message>
        <source>完成 %1 新記録</source>
        <translation>Complete %1, a new best</translation>
    </message>
    <message>
        <source>完成 %1 (最速 %2)</source>
        <translation>Complete %1 (best %2)</translation>
    </message>
    <message>
        <source>完成 %1 (ヒントあり)</source>
        <translation>Complete %1 (with hints)</translation>
    </message>
    <message>
        <source>経過 %1</source>
        <translation>Time %1</translation>
    </message>
</context>
<context>
    <name>ostrivan::SolverStatus</name>
    <message>
        <source>解の数を表示(&amp;V)</source>
        <translation>&amp;Show Completion Count</translation>
    </message>
    <message numerus="yes">
        <source>完成できる配置: %n 通り (未登録 %1)</source>
        <translation>
            <numerusform>%n completion (%1 not registered)</numerusform>
            <numerusform>%n completions (%1 not registered)</numerusform>
        </translation>
    </message>
    <message>
        <source>計算中…</source>
        <translation>Counting…</translation>
    </message>
    <message>
        <source>この配置からは完成できません</source>
        <translation>This position cannot be completed</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Complete</translation>
    </message>
</context>
</TS>
