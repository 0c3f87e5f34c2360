<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Korvel</name>
    <message>
        <source>Connect</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>No port or in use.</source>
        <translation>ポートがないか、使用中です。</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>タイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>接続が切れました。</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>タイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Korvel PC Controller</source>
        <translation>Korvel PC Controller</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Do you want to save this group?</source>
        <translation>このグループを保存しますか？</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>コピーしますか？</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>ファイルが壊れています。</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>プロセッサーは前回のプリセット転送をまだ処理中です。終わってからもう一度押してください。</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>すべて表示 </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>現在のデータ</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>現在のデータ</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>全グループデータ</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>ファイルを保存できませんでした: %1。既存のファイルは変更されていません。</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>フィルターファイル</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>測定ファイル</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>フィルターファイルではありません</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>測定ファイルではありません</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>チャンネルのファイルではありません</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source> NO.</source>
        <translation> No.</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>     周波数</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>       ゲイン</translation>
    </message>
    <message>
        <source>      Q value</source>
        <translation>      Q値</translation>
    </message>
    <message>
        <source>     Type</source>
        <translation>    タイプ</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>読込…</translation>
    </message>
    <message>
        <source>Read a filter file into this channel&apos;s bands, crossover and gain (Ctrl+I)</source>
        <translation>フィルターファイルをこのチャンネルのバンド、クロスオーバー、ゲインに読み込みます (Ctrl+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>フィルターの読み込み</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>測定…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>このチャンネルの測定をカーブの下に描きます (Ctrl+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>測定の読み込み</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>グラフから測定を消します</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>測定の消去</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>ハイパス周波数</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>ローパス周波数</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>ハイパスのタイプ</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>ローパスのタイプ</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>フィルターのリセット</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>測定ファイル</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>利得</translation>
    </message>
    <message>
        <source> Delay </source>
        <translation> 遅延 </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>リミッター</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>すべてのフィルターをリセットしますか？</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>お待ちください。データを送受信中です。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾値</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>リミッターのスレッショルド</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>アタック</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>リミッターのアタック</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>リミッターのリリース</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>レシオ</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>リミッターのレシオ</translation>
    </message>
    <message>
        <source>In 1</source>
        <translation>入力1</translation>
    </message>
    <message>
        <source>In 2</source>
        <translation>入力2</translation>
    </message>
    <message>
        <source>In 1+ In 2</source>
        <translation>入力1+2</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A+B</source>
        <translation>A+B</translation>
    </message>
    <message>
        <source>routing</source>
        <translation>ルーティング</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>グラフのタイトル</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>特性グラフ</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>凡例: 点線は測定値、破線は測定値 + EQ</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>measured + EQ</source>
        <translation>測定値 + EQ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上げる</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下げる</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>PEQゲイン</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>シェルフゲイン</translation>
    </message>
    <message>
        <source>band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>limiter</source>
        <translation>リミッター</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>スレッショルド</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>アタック</translation>
    </message>
    <message>
        <source>release</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>レシオ</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Out 1</source>
        <translation>出力1</translation>
    </message>
    <message>
        <source>Out 2</source>
        <translation>出力2</translation>
    </message>
    <message>
        <source>Out 3</source>
        <translation>出力3</translation>
    </message>
    <message>
        <source>Out 4</source>
        <translation>出力4</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Please wait,connecting  device..............                        </source>
        <translation>お待ちください。機器に接続しています……</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>接続の進行状況</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>送受信中</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>お待ちください。データを送受信しています。</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Pol+</source>
        <translation>正相</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>制限</translation>
    </message>
    <message>
        <source>------In 1------</source>
        <translation>----入力1----</translation>
    </message>
    <message>
        <source>------In 2------</source>
        <translation>----入力2----</translation>
    </message>
    <message>
        <source>----Out 1------</source>
        <translation>---出力1----</translation>
    </message>
    <message>
        <source>----Out 2------</source>
        <translation>---出力2----</translation>
    </message>
    <message>
        <source>----Out 3------</source>
        <translation>---出力3----</translation>
    </message>
    <message>
        <source>----Out 4------</source>
        <translation>---出力4----</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>クロスオーバー</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>ミキサーのページを開く</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>極性を反転</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>ゲインのページを開く</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>ディレイのページを開く</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>EQのページを開く</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>クロスオーバーを開く</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>リミッターのページを開く</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>逆相</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>接続ランプ</translation>
    </message>
    <message>
        <source> In 1</source>
        <translation> 入力1</translation>
    </message>
    <message>
        <source> In 2</source>
        <translation> 入力2</translation>
    </message>
    <message>
        <source> Out 1</source>
        <translation> 出力1</translation>
    </message>
    <message>
        <source> Out 2</source>
        <translation> 出力2</translation>
    </message>
    <message>
        <source> Out 3</source>
        <translation> 出力3</translation>
    </message>
    <message>
        <source> Out 4</source>
        <translation> 出力4</translation>
    </message>
    <message>
        <source>Show Out 4</source>
        <translation>出力4を表示</translation>
    </message>
    <message>
        <source>Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor page and columns</source>
        <translation>両方のウィンドウに出力 4 を表示します: ボタン列、凡例、カーブ、ルーティング線、編集ページと列</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>現在の設定を残して、比較や復元に使います</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>選んだスナップショットを設定にします（元に戻すで取り消せます）</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>スナップショットのカーブを現在のカーブの下に描きます</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>CHコピー</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>現在のプリセット</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>プリセットを呼び出す</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>保存先のプリセット番号</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>プリセットファイルを読み込む</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>プリセットファイルを保存</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>20件読込</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>20件のプリセットのグループファイルを読み込む</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>20件保存</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>20件のプリセットのグループファイルを保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>入力のコピー元</translation>
    </message>
    <message>
        <source>To</source>
        <translation>へ</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>入力のコピー先</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy input</source>
        <translation>入力をコピー</translation>
    </message>
    <message>
        <source>Copy output from</source>
        <translation>出力のコピー元</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>出力のコピー先</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>出力をコピー</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 は %2 MiB より大きいため、%3。</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1: %2
何も変更されていません。</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>%1 のフィルターを %2 に読み込みました:
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1: %2
測定は読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 バンド %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No measurement is drawn</source>
        <translation>測定は描かれていません</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>描かれている測定: %1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>グラフから測定 %1 を消します</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>スナップショット %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>接続前</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>%1 の呼び出し前</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>%1 の読み込み前</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>%1 のフィルターをリセット</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>%1 を %2 にコピー</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>%1 に読み込み</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 を復元</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>元に戻す操作はありません (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>%1 を元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>やり直す操作はありません (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>%1 をやり直す (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>P%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>チャンネルコピー</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>チャンネル設定</translation>
    </message>
    <message>
        <source>crossover</source>
        <translation>クロスオーバー</translation>
    </message>
    <message>
        <source>Korvel PC Controller V4.3.1_D</source>
        <translation>Korvel PC Controller V4.3.1_D</translation>
    </message>
    <message>
        <source>Routing diagram</source>
        <translation>ルーティング図</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>%1 を試しました: %2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>次の変更はプロセッサーに届いていません: %1。
それでも終了しますか？</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>フィット…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>このチャンネルのバンドを測定に合わせる (Ctrl+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>バンドをフィット</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>範囲の下限、Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>範囲の上限、Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>最大ブースト</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>最大ブースト、dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 をフィット</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>フィット中…</translation>
    </message>
    <message>
        <source>Fit band %1</source>
        <translation>バンド %1 をフィット</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>シェルフを許可</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>位置を追加…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>このチャンネルの別の測定を平均に加える</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Make the fitted bands the channel&apos;s, as one step</source>
        <translation>フィットしたバンドを 1 ステップでチャンネルに適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 は測定としては大きすぎます。</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>範囲の下限が数値ではありません。</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>範囲の上限が数値ではありません。</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>最大ブーストが数値ではありません。</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>誤差: フィット前 %1 dB、フィット後 %2 dB、%3～%4 Hz。</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>凡例: 点線は測定、破線は測定 + EQ、緑の破線は測定 + フィット</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>測定 + フィット</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>チャンネル自身の測定だけで再びフィットする</translation>
    </message>
    <message>
        <source>Out 4</source>
        <comment>channel copy list</comment>
        <translation>Out 4</translation>
    </message>
    <message>
        <source>In A</source>
        <comment>channel copy list</comment>
        <translation>In A</translation>
    </message>
    <message>
        <source>In B</source>
        <comment>channel copy list</comment>
        <translation>In B</translation>
    </message>
    <message>
        <source>Out 1</source>
        <comment>channel copy list</comment>
        <translation>Out 1</translation>
    </message>
    <message>
        <source>Out 2</source>
        <comment>channel copy list</comment>
        <translation>Out 2</translation>
    </message>
    <message>
        <source>Out 3</source>
        <comment>channel copy list</comment>
        <translation>Out 3</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>到達</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変化</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>出力の時間補正</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>チェックした出力を一つずつ単独で掃引</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>提案された遅延を1ステップで出力に適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>揃えるには出力を2つ以上チェックしてください。</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>各出力を順に単独で測定中…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>これらの遅延を適用すると、各出力は最も遅い出力と同時に届きます。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>The delays were applied as one step: Undo takes them back.</source>
        <translation>遅延を1ステップで適用しました。元に戻すで取り消せます。</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>測定…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>この出力をプロセッサ経由で掃引し、マイクが拾った音を描画 (Ctrl+Shift+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>時間補正…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>各出力の音が届く時刻を測定し、同時に届くための遅延を提案</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 オクターブ</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 オクターブ</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 オクターブ</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>平均回数</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>平均回数、掃引</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>%1 を測定</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>平均する掃引回数：増やすほどノイズが減ります</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>マイクの校正ファイル：周波数、dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>校正ファイルなしで測定</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>この出力のみ</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>掃引中は他の出力を消音し、後で元に戻す</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>この出力を掃引し、マイクが拾った音を描画</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 は校正ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 を測定中…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>測定は保存されませんでした：%1。何も描画されていません。</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>描画し、%1 として保存しました。</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>再生デバイス</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Capture device</source>
        <translation>録音デバイス</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>レベル、dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>長さ、秒</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>掃引のピーク、フルスケールからの dB</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>掃引の長さ（秒）：長いほどノイズが少ない</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>サウンドカードがありません：%1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>掃引を再生するサウンドカードが見つかりません。</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>録音するサウンドカードが見つかりません。</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>レベルが数値ではありません。</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>大音量の掃引</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>掃引は %1 dBFS で再生され、%2 dBFS より大きな音です。ツイーターや耳を傷めるおそれがあります。再生しますか？</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>お待ちください。%1を測定中です。</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>お待ちください。出力を順に測定中です。</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 にはプロセッサの上限を超える遅延が必要です。最大値にします。</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>測定の進行状況</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>入力 2 はループバック基準</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>録音デバイスの2番目の入力を出力から接続：サウンドカード自体の遅延を含まない到達時間</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>別の測定が実行中です。終わるのを待つか、そのウィンドウで取り消してください。</translation>
    </message>
</context>
</TS>
