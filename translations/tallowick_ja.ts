<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>このファイルは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>このファイルは開くことのできるオーディオファイルではありません。</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>ファイルを開く操作はキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>「%1」内の複数のファイルが「%2」と表示されています。区別できるように名前を変更してください。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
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
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Mp3着信音を変換しています... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>%1を生成しています...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>%1を生成しています... %2%</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>完了しました。保存先のフォルダーを開きますか?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>ループ再生を準備しています...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>選択範囲をループ再生中: Escで停止します。</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>ループ再生を停止しました。</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>作業フォルダー%1にプレビューを保存できません。</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>プレビューが空です。</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>再生が停止しました。</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>選択範囲をループ再生できません: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>ファイルを開く際にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>すべてのオーディオファイル (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 はもう実行されていません。</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 が応答しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 は %2 にファイルを送れません。共有プラグインがオフになっています。</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 は %2 にファイルを送れませんでした: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>着信音ファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>今は %1 に接続できません。スマートフォンで KDE Connect を開き、このコンピューターと同じネットワークにあることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 はスマートフォン上のファイル名に使えません。</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 のストレージが表示されません。スマートフォンのロックを解除し、USB 設定で「ファイル転送」を選んでから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>スマートフォンが切断されました。</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>着信音を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 はスマートフォン上のフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>スマートフォンの %2 フォルダーに %1 がすでにあります。</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>コピーはキャンセルされました。スマートフォンには何も残っていません。</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>スマートフォンの %1 フォルダーには書き込めません: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>着信音をスマートフォンにコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>スマートフォンの空き容量が足りません。%1 には %2 必要ですが、空きは %3 しかありません。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>スマートフォンの空き容量が足りません。%1 には %2 必要です。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>エンコーダーツールを使用できません: %1が存在しないか、他のユーザーに変更される可能性があります。</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>エンコーダーツールを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>エンコーダーツールが失敗しました (終了ステータス %1)。</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>エンコーダーツールを使用できません: %1に書き込めませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>着信音に追加する</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>「ダウンロード」をタップし、Safari に確認されたら許可します。ファイルは「ファイル」App の「ダウンロード」に入ります。</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari だけでは着信音にできません。Apple の無料 App、GarageBand ならできます。</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>GarageBand で新しい曲を作成し、ループブラウザを開いて「ファイル」を選び、「ダウンロード」からファイルを読み込んで、トラックにドラッグします。</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>「マイソング」に戻って曲を長押しし、「共有」→「着信音」→「書き出す」を選び、続けて「サウンドの使用目的」→「標準の着信音」を選びます。</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>メニューの名前や場所は iOS のバージョンによって異なります。新しいバージョンの中には、「ファイル」App のファイルに「共有」→「着信音として使用」を用意しているものもあります。お使いのバージョンにあれば、そのほうが早く済みます。</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>「ダウンロード」をタップします。ファイルは Download フォルダに入ります。</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>設定 → 音 → 着信音 を開きます。多くの端末（Pixel など、Android 8 以降）では「マイサウンド」→「+」でダウンロードしたファイルを追加できます。</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>そうでない場合は、「ファイル」アプリでファイルを Download から Ringtones フォルダに移動します。着信音の一覧には、そこにあるファイルが表示されます。</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>メニューの名前はメーカーや Android のバージョンによって異なります。</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>「ダウンロード」をタップし、端末のシステムが許す方法でファイルを着信音に追加します。多くの端末は Ringtones フォルダのファイルを一覧に表示します。</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>この曲の長さは%1しかありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>「%1」は時刻ではありません: 83.456、1:23.456、00:01:23.456のように入力してください。</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>開始位置を終了位置 (%1) より後にはできません。</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>終了位置を開始位置 (%1) より前にはできません。</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>%1から曲の終わりまでは%2しかありません。</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>先に曲を開いてください: その後、時刻を入力または微調整できます。</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>ダブルクリックするか Enter か F2 を押して時刻を入力</translation>
    </message>
</context>
<context>
    <name>SendToPhoneDialog</name>
    <message>
        <source>%1 s</source>
        <extracomment>The ringtone&apos;s length in seconds; %1 is the number</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>スマートフォンに送る</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>「%1」、長さ %2</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>用途:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>ローカルネットワークがありません: このコンピューターには、スマートフォンから届く Wi-Fi や家庭内ネットワークのアドレスがありません。</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>ページを配信できません: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>スマートフォンのカメラをコードに向けるか、ブラウザーにアドレスを入力してください。ページでは、その機種に合ったファイルと、着信音に追加する手順を案内します。</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>まだどのスマートフォンも受け取っていません。</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>スマートフォンを USB ケーブルでつないでもう一度「スマートフォンに送る」を選ぶか、Wi-Fi ネットワークに接続してからやり直してください。</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>このウィンドウを開いている間、最長 15 分間配信します: %1 まで。</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Android スマートフォンでは、ファイルが %1 フォルダーに入ると一覧に表示されます。</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>iPhone に送信しました (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Android スマートフォンに送信しました (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>スマートフォンに送信しました (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>15 分が過ぎました: ページの配信は終了しました。もう一度配信するには「スマートフォンに送る」を選んでください。</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>一覧に加えるには：スマートフォンのサウンド設定でデフォルトの通知音を選び、「ダウンロード」からサウンドを追加します（名前はメーカーによって異なります）。</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>一覧に加えるには：スマートフォンの「時計」アプリでアラームを開き、その音を選び、「ダウンロード」からサウンドを追加します（名前はメーカーによって異なります）。</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>一覧に加えるには：スマートフォンのサウンド設定で着信音を選び、「ダウンロード」からサウンドを追加します（名前はメーカーによって異なります）。</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>通知音の長さは 1～5 秒です：この選択範囲はそれより長いです。</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>通知音を切り出す</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>KDE Connect や GSConnect で受け取ったファイルは、スマートフォンの「ダウンロード」フォルダーに入ります。スマートフォンにファイルが表示されるまで、このウィンドウを開いたままにしてください。</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>%1 にコピー中…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>%1 にコピー</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>%1 に送信中…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>%1 に送信</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>%1 にコピーしました（%2）</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>スマートフォンの %2 フォルダーに「%1」がすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>%1 に送信しました（ダウンロード）</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>着信音カッター</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>着信音</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>オーディオ情報</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>自分だけの着信音を切り出そう</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>「開く」をクリックしてMP3、WAV、WMAファイルを選択</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>MP3、WAV、WMAファイルから着信音を切り出し、
MP3またはAMR形式で保存します。</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>QtとFFmpegで作成</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>サビ、%n回登場</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>繰り返し部分、%n回登場</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>最も音量の大きい部分</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1、%n小節、%2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1、一定のテンポなし</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>サビの短いフレーズ、%n回登場</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>繰り返される部分の短いフレーズ、%n回登場</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>最も音量の大きい部分の短いフレーズ</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1、短いフェードアウト付き</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( バージョン %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>オーディオの波形を表示</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>先にオーディオファイルを開いてください: ループ再生する選択範囲がありません。</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>選択範囲が空です: 終了マーカーを開始マーカーより後ろに置いてください。</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>選択範囲をループ再生	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Mp3音楽ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Waveファイル (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>WMAファイル (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>「%1」はTallowickで読み込めるオーディオファイルではありません (%2)。</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Sample Rate: %1</source>
        <extracomment>%1 is the sample rate in Hz</extracomment>
        <translation>サンプルレート: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>再生時間: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>ビットレート: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>チャンネル: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Mp3音楽ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>AMR着信音 (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>iPhone着信音 (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Ogg着信音 (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>着信音をまだ変換しています。次の着信音を保存する前に、変換が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>先にオーディオファイルを開いてください: 保存するものがまだありません。</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>切り出し元のファイルを着信音で置き換えることはできません。</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>.mp3、.amr、.m4r、.oggファイルのみ書き込めます。.mp3、.amr、.m4r、.oggで終わる名前を選んでください。</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>iPhoneの着信音は最長40秒です。最初の40秒を保存しますか?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>フェードイン/アウト</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>着信音を提案</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>着信音の長さ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>先に曲を開いてください: その曲から着信音を提案します。</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>着信音を探しています...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>このファイルからは着信音を提案できません。</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>提案 %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>開始位置: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>終了位置: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>長さ: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>現在位置: %1</translation>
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
        <source>Zoom in	Ctrl++</source>
        <translation>拡大	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>縮小	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>ファイル全体を表示</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>標準サイズ	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>音声出力が見つかりません: 無音で再生します。</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>サンプルレート:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>再生時間:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>開始位置: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>終了位置:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>長さ: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>開始位置をマーク</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>終了位置をマーク</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>選択範囲を再生</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>左へ広げる</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>右へ広げる</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>現在位置: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>着信音をまだ変換しています。変換を中止してウィンドウを閉じますか?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>ストリップ</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>左右キーで再生カーソルを移動し、B と E で開始と終了をマーク</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>選択範囲が空です: 終了を開始より後ろに置いてから保存してください。</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>スマートフォンに送る…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>着信音をまだ変換しています。変換が終わるまで待ってから送ってください。</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>先にオーディオファイルを開いてください: 送るものがまだありません。</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>選択範囲が空です: 終わりを始まりより後ろに置いてから送ってください。</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>iPhoneの着信音は最長40秒です。最初の40秒を送りますか?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>作業フォルダー %1 にスマートフォン用の着信音を置けません。</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>曲はまだ分析中です：少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>このファイルには通知音を提案できません。</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>再生デバイスが開かれていません</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>指定されたパラメーターは、指定されたコマンドの有効範囲外です。</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコード</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>エンコーダーツールがシグナル%1で終了しました</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>.mp3、.amr、.m4r、.oggの出力先のみ書き込めます: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>エンコーダーツールを使用できません: %1が存在しないか、他のユーザーに変更される可能性があります。</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>エンコーダーツールを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>エンコーダーツールが失敗しました (終了ステータス %1)。</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>エンコーダーツールは%1にファイルを書き込みませんでした</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>エンコーダーツールを使用できません: %1に書き込めませんでした (%2)。</translation>
    </message>
</context>
</TS>
