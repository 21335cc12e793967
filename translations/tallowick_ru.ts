<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Файл не является обычным файлом.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>Файл не является аудиофайлом, который можно открыть.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>Открытие файла отменено.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Несколько файлов в «%1» отображаются как «%2». Переименуйте их, чтобы их можно было различить.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Пропустить</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Преобразование рингтона Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Создание %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Ошибка экспорта.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Создание %1 ... %2%</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Готово. Открыть папку назначения?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Подготовка цикла ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Выделение воспроизводится по кругу: Esc — остановить.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Воспроизведение по кругу остановлено.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>рабочая папка %1 не может принять предпрослушивание.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>предпрослушивание пусто.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>воспроизведение остановлено.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>Невозможно воспроизвести выделение по кругу: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Ошибка открытия файла: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Все аудиофайлы (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 больше не запущен.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 не ответил. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 не может отправлять файлы на %2: модуль «Общий доступ» отключён.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 не смог отправить файл на %2: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>Файл рингтона %1 не найден.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 сейчас недоступен. Откройте KDE Connect на телефоне, проверьте, что он в той же сети, что и этот компьютер, и попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 не может быть именем файла на телефоне.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 не показывает хранилище. Разблокируйте телефон, выберите «Передача файлов» в его настройках USB и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>Телефон был отключён.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>Не удалось прочитать рингтон: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 — это папка на телефоне.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 уже есть в папке %2 телефона.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>Копирование отменено. На телефоне ничего не осталось.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>Телефон не разрешает запись в папку %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>Не удалось скопировать рингтон на телефон: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>Телефон заполнен: для %1 нужно %2, а свободно только %3. Освободите место на телефоне и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>Телефон заполнен: для %1 нужно %2. Освободите место на телефоне и попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>кодировщик недоступен: %1 отсутствует или может быть изменён другими пользователями.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>остановлено.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>не удалось запустить кодировщик: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>сбой кодировщика (код завершения %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>кодировщик недоступен: не удалось записать его в %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Как сделать рингтоном</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Нажмите «Скачать» и подтвердите, если Safari спросит. Файл попадёт в приложение «Файлы», в папку «Загрузки».</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari сам не может сделать из него рингтон; это умеет GarageBand, бесплатное приложение Apple.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>В GarageBand создайте новую песню, откройте браузер лупов, выберите «Файлы» и импортируйте файл из «Загрузок»; перетащите его на дорожку.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>Вернувшись в «Мои песни», коснитесь песни и удерживайте, выберите «Поделиться» → «Рингтон» → «Экспортировать», затем «Использовать звук как» → «Стандартный рингтон».</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Названия и расположение меню различаются в разных версиях iOS. Некоторые новые версии также предлагают для файла в приложении «Файлы» «Поделиться» → «Использовать как рингтон»; если ваша так умеет, это быстрее.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Нажмите «Скачать». Файл попадёт в папку Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Откройте Настройки → Звук → Рингтон. На многих телефонах (Pixel и другие, Android 8 и новее) «Мои звуки» → «+» добавляет скачанный файл.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Иначе переместите файл из Download в папку Ringtones с помощью приложения «Файлы»: список рингтонов показывает файлы, лежащие там.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Названия меню различаются у разных производителей и версий Android.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Нажмите «Скачать», затем добавьте файл в рингтоны телефона так, как позволяет его система. Многие телефоны показывают файлы из своей папки Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>Композиция длится всего %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>«%1» — не время: введите его в виде 83.456, 1:23.456 или 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>Начало не может быть позже конца (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>Конец не может быть раньше начала (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>От %1 до конца композиции осталось только %2.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Сначала откройте композицию: затем её время можно будет ввести или сдвинуть.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Время конца</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Дважды щёлкните или нажмите Enter или F2, чтобы ввести время</translation>
    </message>
</context>
<context>
    <name>SendToPhoneDialog</name>
    <message>
        <source>%1 s</source>
        <extracomment>The ringtone&apos;s length in seconds; %1 is the number</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Рингтон</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Отправить на телефон</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>«%1», длительность %2</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Использовать как:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Локальной сети нет: у этого компьютера нет адреса в сети Wi-Fi или домашней сети, до которого мог бы добраться телефон.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Не удаётся раздать страницу: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Наведите камеру телефона на код или введите адрес в его браузере. Страница предложит подходящий для телефона файл и шаги, которые добавят его к мелодиям.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Ни один телефон его ещё не загрузил.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Подключите телефон USB-кабелем и снова выберите «Отправить на телефон» или подключитесь к сети Wi-Fi и повторите попытку.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Раздаётся, пока открыто это окно, не дольше 15 минут: до %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Телефон на Android покажет его в списке, как только он окажется в папке %1 телефона.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Отправлено на iPhone (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Отправлено на телефон Android (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Отправлено на телефон (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>15 минут истекли: страница больше не раздаётся. Снова выберите «Отправить на телефон», чтобы раздать её заново.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Чтобы добавить его в список: в настройках звука телефона выберите звук уведомлений по умолчанию и добавьте звук из папки «Загрузки» (названия зависят от производителя).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Чтобы добавить его в список: в приложении «Часы» на телефоне откройте будильник, выберите его звук и добавьте звук из папки «Загрузки» (названия зависят от производителя).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Чтобы добавить его в список: в настройках звука телефона выберите рингтон телефона и добавьте звук из папки «Загрузки» (названия зависят от производителя).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Уведомление длится от 1 до 5 с: это выделение длиннее.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Вырезать уведомление</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Полученное через KDE Connect или GSConnect телефон сохраняет в папку «Загрузки». Не закрывайте это окно, пока телефон не покажет файл.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Копирование на %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Копировать на %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Отправка на %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Отправить на %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Скопировано на %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>«%1» уже есть в папке %2 телефона. Заменить?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Отправлено на %1 («Загрузки»)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Редактор рингтонов</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Рингтон</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Сведения об аудио</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Выбранный фрагмент</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Создавайте свои рингтоны</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Нажмите «Открыть», чтобы выбрать файл MP3, WAV или WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Вырезает рингтоны из файлов MP3, WAV и WMA
и сохраняет их как MP3 или AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Создано на Qt и FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>припев, звучит %n раз</numerusform>
            <numerusform>припев, звучит %n раза</numerusform>
            <numerusform>припев, звучит %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>повторяющаяся часть, звучит %n раз</numerusform>
            <numerusform>повторяющаяся часть, звучит %n раза</numerusform>
            <numerusform>повторяющаяся часть, звучит %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>самая громкая часть</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n такт в темпе %2 BPM</numerusform>
            <numerusform>%1, %n такта в темпе %2 BPM</numerusform>
            <numerusform>%1, %n тактов в темпе %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, без постоянного ритма</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>короткая фраза припева, звучит %n раз</numerusform>
            <numerusform>короткая фраза припева, звучит %n раза</numerusform>
            <numerusform>короткая фраза припева, звучит %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>короткая фраза повторяющейся части, звучит %n раз</numerusform>
            <numerusform>короткая фраза повторяющейся части, звучит %n раза</numerusform>
            <numerusform>короткая фраза повторяющейся части, звучит %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>короткая фраза самой громкой части</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, с коротким затуханием</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Версия %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Показать форму волны</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Сначала откройте аудиофайл: нет выделения для воспроизведения по кругу.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>Выделение пусто: поставьте маркер конца после маркера начала.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Воспроизводить выделение по кругу	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Музыкальные файлы Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Файлы Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>Файлы WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>«%1» не является аудиофайлом, который может прочитать Tallowick (%2).</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Sample Rate: %1</source>
        <extracomment>%1 is the sample rate in Hz</extracomment>
        <translation>Дискретизация: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Длительность: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Битрейт: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Каналы: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Музыкальный файл Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Рингтон AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Рингтон iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Рингтон Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Рингтон ещё преобразуется. Дождитесь окончания, прежде чем сохранять следующий.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Сначала откройте аудиофайл: пока нечего сохранять.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>Рингтон не может заменить файл, из которого он вырезается.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Записывать можно только файлы .mp3, .amr, .m4r и .ogg. Выберите имя, оканчивающееся на .mp3, .amr, .m4r или .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Рингтоны для iPhone могут длиться не более 40 секунд. Сохранить первые 40 секунд?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Плавное нарастание и затухание</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Сделать громче</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Предложить рингтон</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Длительность рингтона</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Сначала откройте композицию: рингтон предлагается на её основе.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Поиск рингтона ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Для этого файла невозможно предложить рингтон.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Предложено %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Конец: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Длина: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Позиция: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Увеличить	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Уменьшить	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Показать весь файл</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Обычный масштаб	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Устройство вывода звука не найдено: воспроизведение без звука.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Каналы:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Дискретизация:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Начало: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Длина: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Отметить начало</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Отметить конец</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Воспроизвести выделение</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Расширить влево</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Расширить вправо</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Позиция: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Рингтон ещё преобразуется. Прервать преобразование и закрыть окно?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Полоса</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Стрелки влево и вправо двигают курсор воспроизведения, B и E отмечают начало и конец</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>Выделение пусто: поставьте его конец после начала, затем сохраните.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Отправить на телефон…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Рингтон ещё преобразуется. Дождитесь окончания, затем отправьте его.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Сначала откройте аудиофайл: пока нечего отправлять.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>Выделение пусто: поставьте его конец после начала, затем отправьте.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Рингтоны для iPhone могут длиться не более 40 секунд. Отправить первые 40 секунд?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>Рабочая папка %1 не может вместить рингтоны для телефона.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>Песня ещё анализируется: попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Для этого файла нельзя предложить уведомление.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Устройство воспроизведения не открыто</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>Указанный параметр вне допустимого диапазона для указанной команды.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>Кодировщик завершён сигналом %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Записывать можно только файлы .mp3, .amr, .m4r и .ogg: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>Кодировщик недоступен: %1 отсутствует или может быть изменён другими пользователями.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Не удалось запустить кодировщик: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>Сбой кодировщика (код завершения %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>Кодировщик не записал файл в %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Кодировщик недоступен: не удалось записать его в %1 (%2).</translation>
    </message>
</context>
</TS>
