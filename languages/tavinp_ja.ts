<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>IPアドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>プリンターのIPアドレスを入力</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>IPアドレスの4つの部分をすべて入力してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IPアドレスの各部分は0から255までの整数でなければなりません。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>このIPアドレスで応答するプリンターがありません。アドレスを確認し、プリンターの電源が入っていてネットワークに接続されているか確認してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>このIPアドレスのデバイスは対応している3Dプリンターではありません。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>このコンピューターはネットワークに接続されていません。プリンターと同じネットワークに接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>このプリンターは%1がまだ対応していない機種です。使用するには最新版の%1をインストールしてください。今すぐダウンロードページを開きますか?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>マイプリンターを追加</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IPアドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>追加するプリンターを一覧から選択してください。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>このコンピューターはネットワークに接続されていません。プリンターと同じネットワークに接続してから、もう一度検索してください。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>このプリンターは%1がまだ対応していない機種です。使用するには最新版の%1をインストールしてください。今すぐダウンロードページを開きますか?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>これらのプロファイルファイルの一部の値がこのプリンターで許される範囲外のため、許容値で使用します（設定: ファイルの値 → 使用する値）:</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>これらのプロファイルファイルを読み込んだ結果、プログラムが使う値が変わりました。リストの各見出しが何が変わったかを示し、その下に該当するファイルと設定があります:</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>このファイルを読み込めませんでした(破損しているか、プロファイルではありません)。代わりに付属の PLA プロファイルを使用します。</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>このファイルを読み込めませんでした(破損しています)。共通設定をカートリッジのプロファイルから作り直します。</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>代わりに内蔵のマシン値を使います。ファイルを修復して読み込み直すまでスライスはできません。</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>開始・終了 G-code はありません。ファイルを修復して読み込み直すまでスライスはできません。</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>代わりに内蔵のプロファイル値を使います。ファイルを修復して読み込み直すまでスライスはできません。</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>中のプリンター名はどれも使いません。そのため、それらの名前を報告するプリンターはこのモデルとして認識されません。</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>このフォルダーのプリンターモデルは、ファイルを元に戻すまで使えません。代わりに別のプリンターモデルを使います。</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>これらのファイルを完全には読み込めませんでした。各ファイルの下に、何が問題か、そして代わりに何を使うかを示します:</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>これらのファイルの一部の値が数値ではありません。それらの設定には内蔵の値を使います（設定: ファイル内のテキスト → 使用する値）:</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>これらのファイルに一部の設定がありません。それぞれ内蔵の値を使います（設定 → 使用する値）:</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>このファイルがありません。</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>このファイルの場所にフォルダー、FIFO、またはデバイスがあります。</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>このファイルを読み込めません(権限がないか、読み込みエラーです)。</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>このファイルは空です。</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>このファイルの行が長すぎます。</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>このファイルの最初の行が ";[START CODE]" ではありません(別のエンコーディングや別の改行コードで保存されていませんか?)。</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>このファイルに ";[END CODE]" の行がありません(途中で切れていませんか?)。</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>このファイルはマシンのキーを一つも設定していません。</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>このファイルはプロファイルの設定を一つも設定していません。</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>このファイルにはプリンター名が一つもありません。</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>カートリッジ情報</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>カスタムカラーを使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>アップデートサーバーに接続できません。インターネット接続を確認し、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>アップデートサーバーから最新バージョンを取得できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>新しいバージョン %1 が利用できます。ダウンロードページを開きますか?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>レイヤー別カラー </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>均等配分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>このレイヤー番号は既に別の行にあります。</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>均等配分を行うと表の行が置き換えられます。表をリセットしますか?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>カスタムプロファイルの編集</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>プロファイルファイルが見つからないか、読み込めません。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>カスタムプロファイルを保存できませんでした。プロファイルフォルダーに書き込めるか確認してください。</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>カスタムプロファイル一覧</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>先にプロファイルを選択してください。</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>編集するプロファイルを1つだけ選択してください。</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>プロファイルファイルを削除できませんでした:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>プロファイル一覧を保存できませんでした。何も削除されていません。プロファイルフォルダーに書き込めるか確認してください。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>プロファイル一覧を読み込めないため、変更しません。プロファイルフォルダーの profile_list.xml を確認してください。</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>開始/終了G-codeの編集</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>開始 / 終了G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>開始G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>終了G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>バージョン : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>OpenGL バージョン : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>開発元: %1</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>ファイルを読み込んでいます..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>モデルを準備しています..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>中央へ移動</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>位置をリセット</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>選択したモデルを複製します。</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>複製数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>ネットワークプリンターを追加</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>ローカルプリンターを追加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>このプリンターは既に一覧にあります。</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>プリンターが選択されていないため、使用中のプリンターはありません。一覧からプリンターを選択してOKを押してください。</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>プリンター一覧を保存できませんでした。変更内容は表示されたままです。データフォルダーに書き込めるか確認するか、キャンセルを押して変更を破棄してください。</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>プリンターリストのファイルをすべて読み込めなかったため、一部のプリンターがここに表示されていない可能性があります。表示中のプリンターでファイルを置き換えますか？</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>新しいカスタムプロファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>エクスポートしたプロファイル</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>プロファイル情報ファイル (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>プロファイル名には &lt; &gt; | \ / " * ? [ ] : の文字と制御文字を使用できず、ドットで始めることも終えることもできません。</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>プロファイル名は30文字以内にしてください。</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>説明は300文字以内にしてください。</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>プロファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>このプロファイル名は既に使われています。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>元のプロファイルファイルが見つかりません。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>カスタムプロファイルを作成できませんでした。プロファイルフォルダーに同じ名前のファイルが既にある可能性があります。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>プロファイル一覧を読み込めません。プロファイルフォルダーの profile_list.xml を確認してください。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>プロファイル一覧を保存できませんでした。プロファイルフォルダーに書き込めるか確認してください。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>最適化された向き</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>造形方向の最適化</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : 薄い領域</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : オーバーハング面積  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : サポート量    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>印刷を開始しますか?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>セキュリティ印刷のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>パスワードが違います。確認してもう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>ファイルの準備ができました。プリンターを確認しています...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>印刷ジョブを準備できませんでした。スライスが失敗したかキャンセルされたか、プリンターに接続できませんでした。</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>カートリッジのフィラメント残量がこの印刷に必要な量より少なくなっています。印刷を続けますか?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>印刷ジョブをプリンターに送信しています...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>印刷ジョブを送信できませんでした。プリンターがデータの受信を停止したか、接続を切断しました。</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>印刷ジョブはキャンセルされました。</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>印刷ジョブをプリンターに送信しました。</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>このジョブのUSBプリンターが接続されていません。</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>印刷ファイルがプリンターの空きメモリより大きいです。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>プリンターの状態についての応答を読み取れませんでした。プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>プリンターの空きメモリについての応答を読み取れませんでした。プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>カートリッジのフィラメント残量についてのプリンターの応答を読み取れませんでした。プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>印刷ジョブのG-codeファイルを読み込めません。プリンターには何も送信していません。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>このコンピューターはネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>プリンターの印刷準備ができていません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>印刷の前にベッドのレベリングが必要です。先にプリンターでベッドのレベリングを行ってください。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>印刷の前にノズルのキャリブレーションが必要です。先にプリンターでノズルをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>プリンターが使用中か、準備ができていません。プリンターが待機状態になってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>プリンターの応答を待っています...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>最適な造形方向を計算しています..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>プロファイル設定 - かんたんモード</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>クイック印刷プロファイル</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>高速 - 低品質</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>標準速度 - 標準品質</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 標準品質</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>低速 - 高品質</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>カートリッジ 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>カートリッジ 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>ベッド密着</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>カートリッジ番号</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>ビルドプレートに接触</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>すべての場所</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>サポートパターン</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>ジグザグ</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>インフィル密度 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>インフィルパターン</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>クリスタル (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>クリスタル (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>ワイプタワー</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>ワイプタワーを使用</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>外側カートリッジ番号</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>内側カートリッジ番号</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>この品質と材料のかんたんモードプロファイルを読み込めませんでした。カートリッジは現在のプロファイルのままです。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>本体設定</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>プリンター機種</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>ノズル数</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>プリンター制御</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>ベッド加熱機能</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>本体中心を (0, 0) にする</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>造形サイズ</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>最大幅 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>最大奥行き (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>最大高さ (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>メール送信</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>宛先アドレス</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>確認回数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>このプリンター機種の本体設定を読み込めませんでした。別のプリンター機種を選択してください。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>本体中心を (0, 0) にすると、すべての位置をベッドの中央から測ります。プリンターがこの方式を使う場合にのみ使用してください。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>宛先アドレスの一覧が正しくありません。メールアドレスを ';' で区切って入力してください。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>宛先アドレスを保存しました。今後すべてのG-codeファイルのヘッダーに書き込まれます。</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>プリンターが印刷状況を通知するメールアドレス(';' 区切り)と、印刷を確認する回数です。どちらもG-codeのヘッダーに書き込まれます。</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>プリンターの原点 (0, 0) がベッドの中央にある場合はチェックしてください。</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>プリンターに加熱ベッドがあるかどうかです。プリンター機種によって決まります。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>カートリッジ一覧</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロファイル設定</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>プロファイルファイルが見つからないか、読み込めません。現在の設定を維持します。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>印刷する各レイヤーの高さ(mm)です。レイヤーが薄いほど表面は滑らかになりますが、印刷に時間がかかります。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>レイヤー高さ (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>このカートリッジで印刷するときのノズル温度です。材料ごとに適した範囲があります。</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>ノズル温度</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>印刷中のビルドプレートの温度です。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>ベッド温度</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>モデル内部を埋める密度(%)です。0で中空、100で中まで詰まります。</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>インフィル密度 (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>フィラメント</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>このカートリッジの材料です。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>フィラメントの直径(mm)です。カートリッジで決まり、変更できません。</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>直径 (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>押し出す材料の量を割合(%)で調整します。隙間が出るときは上げ、ダマが出るときは下げてください。</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>流量補正 (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>品質 / インフィル</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>外壁の厚さ(mm)です。各壁を何本のラインで作るかが決まります。</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>壁の厚さ (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>モデルの底面と上面のソリッドレイヤーの厚さ(mm)です。</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>底面/上面の厚さ (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>最初のレイヤーの厚さ(mm)です。厚いほどビルドプレートに密着しやすくなります。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>初期レイヤーの厚さ (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>最初のレイヤーのライン幅で、通常のライン幅に対する割合(%)です。幅が広いほどビルドプレートに密着しやすくなります。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>初期レイヤーのライン幅 (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>移動をモデルの内側に収め、ノズルのリトラクション回数を減らします。オフ、すべて、または上面と底面の上を除くすべてから選びます。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>リトラクションコーミング</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>スキン以外</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>モデル内部のインフィルのパターンです。</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>インフィルパターン</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>クリスタル (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>クリスタル (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>インフィルが壁に食い込む量で、ライン幅に対する割合(%)です。壁とよく結合させます。</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>インフィルの重なり (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>モデルの上面にソリッドレイヤーを印刷します。ないと上面にインフィルが見えます。</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>上面をソリッドにする</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>モデルの底面にソリッドレイヤーを印刷します。ないと底面にインフィルが見えます。</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>底面をソリッドにする</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>各レイヤーのインフィルを壁より先に印刷します。壁の見た目は良くなりますが、オーバーハングは悪くなることがあります。</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>壁の前にインフィル</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>上面と底面を埋める前に、その輪郭を印刷します。</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>スキン輪郭</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>上面と底面のソリッド面のパターンです。</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>スキンの種類</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>モデルを印刷する速度(mm/s)です。遅いほど品質が良くなります。</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>印刷速度 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>印刷しないで移動するときの速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>移動速度 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>最初のレイヤーの印刷速度(mm/s)です。遅くするとビルドプレートに密着しやすくなります。</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>初期レイヤー速度 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>インフィルの印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>インフィル速度 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>上面と底面のソリッド面の印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>上面/底面の速度 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>最も外側の壁の印刷速度(mm/s)です。遅くすると表面がきれいになります。</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>外壁の速度 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>内壁の印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>内壁の速度 (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>リトラクション / 冷却</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>リトラクション</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>ノズルが何もない所を移動するときにフィラメントを引き戻し、糸引きを防ぎます。</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>リトラクションを使用</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>フィラメントを引き戻し、再び押し出す速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>速度 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>フィラメントを引き戻す長さ(mm)です。</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>長さ (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>リトラクションを行う最短の移動距離(mm)です。</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>最小移動距離 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>2回のリトラクションの間に押し出す必要がある最小のフィラメント量(mm)です。</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>リトラクション前の最小押出量 (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>フィラメントを引き戻した状態でノズルが移動する間、ベッドを下げる距離(mm)です。ノズルが造形物に触れないようにします。</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>リトラクション時のZホップ (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>通常印刷時の冷却ファンの速度(%)です。</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>通常ファン速度 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>最小レイヤー時間より短く印刷されるレイヤーでの冷却ファンの速度(%)です。</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>最大ファン速度 (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>冷却ファンが通常速度に達する高さ(mm)です。</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>通常ファン速度になる高さ (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>印刷中に冷却ファンを回します。</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>冷却ファンを使用 (オン/オフ)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>1つのレイヤーにかける最小時間(秒)です。小さなレイヤーは冷えるようにゆっくり印刷されます。</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>最小レイヤー時間 (秒)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>最小レイヤー時間を守るために印刷を減速するときの最低速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>最低速度 (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>最低速度でもレイヤーが最小レイヤー時間より早く印刷される場合、ベッドを下げて待ちます。</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>ベッドを下げる</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>マルチノズル</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>リトラクション / 再開</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>プリンターが別のカートリッジに切り替えるときにフィラメントを引き戻す長さ(mm)です。</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>リトラクション長さ (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>プリンターが別のカートリッジに切り替えるときにフィラメントを引き戻す速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>リトラクション速度 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>プリンターがカートリッジを切り替える間にベッドを下げる距離(mm)です。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>ベッドを下げる量 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>切り替え後にカートリッジが印刷を再開するとき、追加で押し出すフィラメントの長さ(mm)です。負の値にすると押し出しが減ります。</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>再開時の追加位置 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>カートリッジが印刷を再開するときの追加押し出しの速度(mm/s)です。</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>再開時の追加速度 (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>待機温度 / 予熱</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>印刷していないノズルを待機温度まで冷まし、材料の垂れを減らします。</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>待機温度を使用</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>もう一方のカートリッジが印刷している間の、待機ノズルの温度です。</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>動作中の待機温度</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>ノズルが最初に印刷するまで待機する温度です。</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>初期待機温度</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>待機中のノズルを使用する少し前に再加熱し、プリンターが待たずに済むようにします。</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>予熱を使用</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>待機中のノズルが次に使われる何秒前に再加熱を始めるかです。</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>予熱開始時間 (秒)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>ワイプタワー</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>カートリッジ切り替え後に各ノズルを拭き取る小さなタワーをモデルの横に印刷します。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>ワイプタワーを使用</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>ビルドプレート上のワイプタワーの位置です。</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>タワー位置</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>左奥</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>中央奥</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>右奥</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>左中央</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左手前</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>中央手前</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右手前</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>ワイプタワーを埋める密度(%)です。</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>タワーのインフィル密度 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>ワイプタワーの下のラフトがタワーからはみ出す距離(mm)です。</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>タワーのラフト余白 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>ワイプタワーの外側を印刷するカートリッジです。</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>タワー外側カートリッジ番号</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>カートリッジ(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>カートリッジ(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>ワイプタワーの土台の幅(mm)です。外側部分の周りに壁のライン幅5本分の余裕が必要です。</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>タワー土台サイズ (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>ワイプタワーの外側部分の幅(mm)です。</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>タワー外側サイズ (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>ワイプタワーの内側を印刷するカートリッジで、常にもう一方のカートリッジです。</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>タワー内側カートリッジ番号</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>ワイプタワーの内側部分の幅(mm)です。外側部分より壁のライン幅5本分以上小さくする必要があります。</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>タワー内側サイズ (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>形状エラー補正</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>外壁だけを継ぎ目のない1本のらせんとして印刷します。底のある花瓶などの中空モデル向けです。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>外側輪郭をらせん状にする</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>モデルの面を、塗りつぶした体積ではなく1本のラインで印刷します。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>メッシュ表面のみに沿う</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>モデルの重なった部分を1つの体積にまとめ、重なりの内側が空洞にならないようにします。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>結合モード A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>各レイヤーの外側輪郭だけを残し、その中の穴を無視します。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>結合モード B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>表面に穴があるモデル部分を省かずに残し、穴をふさぎます。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>開いた面を閉じる</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>開いたエッジをつないで、モデル表面の穴をより積極的にふさぎます。スライスに時間がかかります。全カートリッジ共通です。</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>拡張ステッチ</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" は保存されたプロファイルではないため選択できません。一覧からプロファイルを選んでください。</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>ノズル温度がこの材料に適した範囲 (PLA 190~210 °C、ABS 220~240 °C、PVA 225~240 °C) を外れています。フィラメントがうまく溶けないか、ノズル内で焦げるおそれがあります。</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>初期レイヤー速度が30 mm/sを超えると、最初のレイヤーがビルドプレートに密着しないおそれがあります。</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>ワイプタワーのサイズが合っていません。土台サイズは外側サイズに壁のライン幅10本分を足した値以上、内側サイズは外側サイズから壁のライン幅5本分を引いた値以下にしてください。ワイプタワーのサイズを変更してください。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>ベッド密着</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>カートリッジ番号</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>ビルドプレートに接触</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>すべての場所</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>ジグザグ</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>スカート</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>ブリム</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>サポートパターン</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>充填量 (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>オーバーハング角度 (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>水平拡張 (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 距離 (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 距離 (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>サポートインターフェース</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>インターフェースのレイヤー数</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>インターフェースのパターン</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>ベッド密着の種類</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>追加マージン (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>ライン間隔 (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>温度制御を使用</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>エアギャップ (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>初期レイヤーのエアギャップ (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>傾斜を使用</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>輪郭の内側オフセットを使用</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>輪郭オフセット量 (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>ベースの厚さ (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>ベースのライン幅 (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>ベースの速度 (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>インターフェースの厚さ (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>インターフェースのライン幅 (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>インターフェースの速度 (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>表面レイヤー数</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>表面の厚さ (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>表面のライン幅 (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>表面の速度 (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>スカートのライン数</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>スカートの間隔 (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>スカートの最小長さ (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>ブリムのライン数</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>初期レイヤーのエアギャップがこの材料の許容値 (PLA: 0.5 mm、ABS: 0.2 mm) より大きくなっています。印刷中にモデルがラフトから外れるおそれがあります。</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>ラフトがないと、最初のレイヤーがビルドプレートにうまく密着しないおそれがあります。このプリンターではベッド密着の種類としてラフトを推奨します。</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>張り出した部分の下にサポートを印刷する場所です。なし、ビルドプレートに接する所のみ、またはモデルの上も含むすべての場所から選びます。</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>サポート構造のパターンです。グリッドは最も丈夫、ラインは最も取り外しやすく、ジグザグは1本の連続したラインで印刷します。</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>サポート構造を埋める密度(%)です。多いほどオーバーハングをよく支えますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>サポートを付ける最小のオーバーハング角度で、垂直方向から測ります。角度が小さいほどサポートが増えます。</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>サポートが支えるオーバーハングから水平方向にはみ出す距離(mm)です。</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>サポートとモデルの水平方向の隙間(mm)です。</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>サポートとその上下のモデルとの垂直方向の隙間(mm)です。隙間が大きいほどサポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>サポートとモデルの間に密なレイヤーを印刷し、サポートに載る面を滑らかにします。</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>サポートがモデルと接する所に印刷する、密なインターフェースレイヤーの数です。</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>サポートインターフェースレイヤーのパターンです。</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>最初のレイヤーをビルドプレートに固定する方法です。モデルを囲むスカート、縁に付くブリム、下に敷くラフトから選びます。</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>ラフトがモデルの輪郭からはみ出す距離(mm)です。</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>ラフトのベースのライン間隔(mm)です。</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>ラフトの印刷中にベッド温度を制御し、ラフトがベッドに密着してモデルから外しやすくなるようにします。</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>ラフトとモデルの最初のレイヤーとの隙間(mm)です。隙間が大きいほどラフトを外しやすくなります。</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>モデルの最初のレイヤーの下だけに加える隙間(mm)です。大きすぎるとモデルがラフトから外れます。</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>ラフトの縁に傾斜を付け、縁がノズルに引っかかったりベッドから剥がれたりしないようにします。</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>ラフト表面の輪郭を縁より少し内側に印刷します。</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>ラフト表面の輪郭を縁から内側にずらす距離で、0 mm から 1 mm までです。</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>ラフトのベースレイヤーの厚さ(mm)です。</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>ラフトのベースレイヤーのライン幅(mm)です。</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>ラフトのベースレイヤーの印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>ラフトのインターフェースレイヤーの厚さ(mm)です。</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>ラフトのインターフェースレイヤーのライン幅(mm)です。</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>ラフトのインターフェースレイヤーの印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>ラフトの上、モデルの下に印刷する表面レイヤーの数です。</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>ラフトの表面レイヤー1層の厚さ(mm)です。</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>ラフトの表面レイヤーのライン幅(mm)です。</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>ラフトの表面レイヤーの印刷速度(mm/s)です。</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>印刷開始前にノズルを整えるため、モデルの周りに印刷するスカートのライン数です。</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>スカートとモデルの距離(mm)です。</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>印刷するスカートの最小の長さ(mm)です。この長さになるまでラインを追加します。</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>モデルの最初のレイヤーの周りに印刷するブリムのライン数です。多いほどモデルがベッドにしっかり固定されます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1にはOpenGL 2.0以降が必要ですが、このコンピューターでは古いバージョンしか使えません。3D表示が正しく描画されない可能性があります。</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>モデルを読み込んでいます..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-codeを保存しています..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X軸 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y軸 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z軸 (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>向きをリセット</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X倍率</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y倍率</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z倍率</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Xサイズ(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Yサイズ(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Zサイズ(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>均等に拡大縮小</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>倍率をリセット</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>選択したモデルの倍率が異なります。拡大縮小パネルを使うには、1つのモデルか、同じ倍率のモデルを選択してください。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>カートリッジの選択</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>読み込まれたモデルがありません。</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>カートリッジの選択</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>すべてのカートリッジ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>プリンターの機種を選択してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>サポート編集</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>マウス操作 / ショートカットキー</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>マウス操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>キー + マウス操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>カメラをズーム</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>左ダブルクリック</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>モデルに合わせてズーム</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>カメラを回転</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 右</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>カメラを平行移動</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Shift + 中</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>範囲を指定してズーム</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>編集面にサポートを作成</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 左</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>編集面のサポートを削除</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>メッシュグリッドを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>選択したモデルを削除</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>選択したモデルを結合</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>結合したモデルを分割</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>サポート編集面を上へ移動</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>サポート編集面を下へ移動</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>レイヤースライダーを上へ移動</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>レイヤースライダーを下へ移動</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>このインストールではこのWebページのアドレスが設定されていないため、ページを開けません。</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>モデルを読み込む</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>モデルを保存</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-codeを読み込む</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-codeを保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>カスタムプロファイル</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>プロファイルをリセット</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>カートリッジ情報</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>開始 / 終了G-code</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>通常表示</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>サポート編集</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>レイヤー表示</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>ネットワークプリンターを追加</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>ローカルプリンターを追加</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IPアドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Webモニタリング</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>複製印刷</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>厚さ / オーバーハング</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>造形方向の最適化</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>オンラインFAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度単位</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3Dモデルを開く</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等角</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>移動経路を表示</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>サポート編集のブラシサイズ:1段階ごとに、より広い円のサポートセルを塗ります。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;半径&lt;br/&gt;サイズ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>レイヤー別カラー:レイヤーの高さごとにカートリッジ交換と一時停止を計画します。</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>中央へ移動</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>オブジェクトを削除</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>オブジェクトを複製</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>オブジェクトを結合</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>オブジェクトを分割</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>すべてのオブジェクトを削除</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>すべてのオブジェクトを再読み込み</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>すべてのサポートを削除</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>すべてのサポートをリセット</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>モデルを造形範囲に収めることができません。倍率と向きをリセットしました。</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>最小の厚さ</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>オーバーハング</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>オーバーハングを表示</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>厚さを計算しています..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>計算しています..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>スカート、ブリム、またはラフトがビルドプレートに収まりません。モデルを中央寄りに移動するか、別のベッド密着の種類を選んでください。</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>スライスしています..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>ポリゴンを生成しています..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>壁を生成しています..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>スキンとインフィルを生成しています..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>G-codeを生成しています..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>最初のレイヤーに印刷されるものがありません。モデルがビルドプレートに点や細い辺でしか接していないため、宙に浮いた状態で印刷が始まります。サポートを有効にするか、平らな面がビルドプレートに接するようにモデルを回転してください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>モデルがプリンターの造形範囲から大きくはみ出しているか、大きすぎるためスライスできません。ビルドプレートに置くか縮小してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>印刷するものが見つかりませんでした。モデルがこの設定での1本のラインより小さいか薄くなっています。拡大するか、サイズを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>スライスを中止しました。カートリッジ%2の設定 %1 の値 %3 は印刷できません。プロファイル設定で修正するか、有効なプロファイルをインポートしてから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>スライスを中止しました。G-code の %1 行目「%2」はヘッドをプリンターの外へ動かします。モデルを中央へ寄せるか、プレートの端やプリンターの高さに届く設定を変更してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>スライスを中止しました：プリンター記述ファイル %3 の %1 の値 %2 は、このプリンターでは扱えません。プリンターモデルを選び直して記述ファイルを読み込み直してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>スライスを中止しました：プリンターファイル %1 を読み込めませんでした(破損しています)。ファイルを修復するか置き換え、プリンターモデルを選び直すかプログラムを再起動してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>スライスを中止しました。スカート、ブリム、ラフト、またはサポートに、印刷で使える量をはるかに超える線またはメモリが必要です。線の数、ラフトのレイヤー数、または間隔を減らすか、モデルに重なった面がないか確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>スライスを中止しました。この設定ではこのシーンに必要なメモリが足りず、何も書き込んでいません。ほかのプログラムを閉じるか、より簡単なシーンをスライスしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>VELTA Vudodad を終了しますか?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>プログラムのフォルダーに使用できるプリンター機種が見つかりませんでした。VELTA Vudodad を再インストールしてください。</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>高速 - 低品質</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>標準速度 - 標準品質</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 標準品質</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>低速 - 高品質</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-codeファイルを保存しました。</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>造形範囲の外にあるモデルがあります。続ける前に、ビルドプレート上に移動するか縮小してください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>モデルの横のワイプタワーがビルドプレートに収まりません。モデルを中央寄りに移動するか、ワイプタワーをオフにしてください。</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>プロファイルをプリンターの初期設定に戻しました。</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>設定モードを変更しました。</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>先にモデルを選択してください。</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>すべてのプロファイルをプリンターの初期設定に戻しますか?変更内容は失われます。</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>プロファイルをインポートしました。</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>プロファイルをエクスポートしました。</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>ビルドプレートにモデルがありません。先にモデルを読み込んでください。</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>モデルの一部の壁が薄すぎて印刷できず、欠ける可能性があります。</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>モデルの一部のオーバーハングにサポートがなく、垂れたり失敗したりするおそれがあります。サポートを有効にして印刷してください。</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>G-codeファイルを保存しますか?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>このファイルの印刷中、プリンターは保存されたアドレスにカメラ画像付きのメール通知を送信します。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>かんたんモードに切り替えますか?詳細設定は保持され、再び詳細モードに切り替えると元に戻ります。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>詳細モードに切り替えますか?すべての印刷設定を自分で変更できるようになります。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>次のモデルファイルは読み込めなかったため、読み込んでいません:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>次のモデルファイルは読み込めなかったため、読み込んでいません:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>モデルとして読み込めるのは STL、PLY、OBJ、AMF ファイルだけです。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>ファイルを読み込み用に開けません。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>ファイル名が示す形式(STL、PLY、OBJ、AMF)で読み込めるモデルがファイルにありません。ファイルが破損しているか、途中で切れているか、別の種類のファイルである可能性があります。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>このモデルを読み込むにはメモリが足りません。シーンは変更されていません。ほかのプログラムを閉じるか、より小さいモデルを読み込んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>この解析を行うにはメモリが足りません。モデルは変更されていません。ほかのプログラムを閉じるか、より小さいモデルを選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>このコマンドを実行するにはメモリが足りないため、中止しました。ほかのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>このモデルの変更を行うにはメモリが足りません。シーンは変更されていません。ほかのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>モデルを保存しました。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>モデルを保存できませんでした。フォルダーが存在し、書き込み権限があるか確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>一部のラフトのラインが非常に短く、ビルドプレートに密着しないおそれがあります。印刷前にレイヤー表示でラフトを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>保存するモデルがありません。先にモデルを読み込んでください。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>このファイルは、このプリンターで使用できるプロファイルではありません。</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>ビルドプレートにモデルがありません。レイヤー別の色を選ぶ前にモデルを読み込んでください。</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1と%2は一緒に印刷できません。どちらかのカートリッジに別の材料を入れてください。</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1と%2は一緒に印刷するのが難しい組み合わせです。部品同士がうまく接着しないおそれがあります。</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>色分け</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>複製印刷モード</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3Dモデルを開く</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3Dモデルに名前を付けて保存</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>次のファイルは既に存在します:
%1
置き換えますか?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-codeを保存</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-codeを開く</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>G-codeファイルを保存できませんでした。フォルダーが存在し、書き込み権限があり、ディスクに空きがあるか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>保存されませんでした。選んだ名前はファイルではなく、フォルダー、ソケット、ディスクデバイス、またはリンクのループで、そのまま残してあります。別の名前を選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>G-codeファイルを開けませんでした。ファイルが存在し、読み取り権限があるか確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1にはG-codeがありません。ビルドプレートはそのままです。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>%1に印刷するレイヤーが見つかりません。プレビューは、このプログラムと同じ方法でレイヤーとパスが記されたG-codeファイルを表示します。ビルドプレートはそのままです。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1はプレビューするには大きすぎます。プレビューで表示できるのは最大 %2 レイヤー、%3 百万点、1行あたり最大 %4 KB です。ビルドプレートはそのままです。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1は途中で切れています。最後のレイヤーが終わる前にファイルが終わっているか、ヘッダーに記されたよりもレイヤーが少なくなっています。プレビューにはファイルの内容だけを表示します。印刷すると造形物が完成する前に停止します。</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>ヘッダーの値（ファイル全体）：</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>開いているG-codeファイルは途中で切れています。プリンターは造形物が完成する前に停止します。それでも印刷しますか？</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>プロファイル情報ファイル (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>そのフォルダーには同じ名前のプロファイルファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>インポートしたプロファイルの一部の値がこのプリンターで許される範囲外だったため、許容値に設定しました:</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>プロファイルをエクスポートできませんでした。フォルダーに書き込めるか、プロファイルファイルと同じ名前のフォルダーがないか確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>一部のプロファイルをリセットできませんでした。プリンター付属のプロファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>モデルが500 mmより大きいため、造形範囲に収まるように縮小します。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>モデルがどの方向も5 mmより小さくなっています。インチ単位で作成された可能性があります。25.4倍してミリメートルに変換しますか?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>このG-codeファイルは別のプリンター機種用です。%1用のG-codeファイルを開くか、モデルをもう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>このコンピューターはネットワークに接続されていません。先にプリンターのネットワークに接続してください。</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>プリンター "%1" (%2) が応答しません。電源が入っていてネットワークに接続されているか確認してください。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>プリンターの印刷準備ができていません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>印刷の前にベッドのレベリングが必要です。先にプリンターでベッドのレベリングを行ってください。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>印刷の前にノズルのキャリブレーションが必要です。先にプリンターでノズルをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>プリンターが使用中か、準備ができていません。プリンターが待機状態になってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>選択したプリンターは、プログラムで選択した機種と異なる機種です。プリンターの機種を選ぶか、別のプリンターを選んでください。</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>USBプリンターが接続されていません。接続して電源を入れてください。</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>プリンターが選択されていません。マイプリンターでプリンターを選んでください。</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>複製印刷には、カートリッジ1と2に同じ材料が必要です。</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>プリンターのカートリッジには、このG-codeファイルが想定する材料ではなく%1が入っています。カートリッジを交換するか、モデルをもう一度スライスしてください。</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>このジョブで使うカートリッジをプリンターが検出していません。カートリッジが装着されているか確認してください。</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>プリンターのカートリッジに、設定とは異なる材料が入っています。カートリッジか材料設定を変更してください。</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>Webモニタリングにはネットワーク接続されたプリンターが必要です。</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>印刷前に、ビルドプレートに何もなくきれいな状態か確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>印刷ジョブをまだ送信中です。終了するまで待ってから次のジョブを開始してください。</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>一時フォルダー %1 を安全に使用できません: %2。スライスとG-codeの保存にはこのフォルダーが必要です。削除するか名前を変更してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>フォルダーを作成できないか、フォルダー内にファイルを作成できません</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>別の場所へのシンボリックリンクです</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>これはフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>ほかのユーザーが所有しています</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>アクセス権をあなただけに制限できません</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>このコンピューターでWebブラウザーを開けませんでした。プリンターを監視するには、Webブラウザーで %1 を開いてください。</translation>
    </message>
</context>
</TS>
