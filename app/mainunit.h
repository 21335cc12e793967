#pragma once
// The main window: every control of the skinned window under its own name, the strip
// renderer, the start-up and close handlers, and the window's commands (opening in
// OpenCommand.cpp and, from the command line or a drop, OpenFromOutside.cpp; transport
// and selection in TransportCommands.cpp; keys in KeyboardCommands.cpp; saving in
// SaveCommand.cpp; sending to a phone in SendToPhoneCommand.cpp).
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "base/MediaTime.h"
#include "controls/MouseEffectImage.h"
#include "export/CutMp3Thread.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "strip/SelectionHistory.h"
#include "strip/StripView.h"

class PhoneExport;
class PointerOnScreen;
class RunFolder;
class SendToPhoneDialog;
class SelectionTimeEditing;
class MarkerDrag;
class CutPointFinder;
class SongAnalysis;
class LoopPreview;
class LevelWave;
class QAction;
class QMenu;
class TMediaPlayer;
class TMPEGAudio;
class TWaveRender;
class SpanLoader;
class ZoomScrolling;

// The temporary directory with its trailing "/".
QString GetTempDirectory();

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Controls, in creation order (later ones paint over earlier ones).
    TImage* imgBack = nullptr;
    TLabel* lblFilename = nullptr;
    TLabel* lblBitrate = nullptr;
    TLabel* lblChannel = nullptr;
    TLabel* lblSampleRate = nullptr;
    TLabel* lblLength = nullptr;
    TLabel* lblBeginPos = nullptr;
    TLabel* lblEndPos = nullptr;
    TLabel* lblSelectedLength = nullptr;
    TMouseEffectImage* btnOpen = nullptr;
    TMouseEffectImage* btnSave = nullptr;
    TMouseEffectImage* btnPlay = nullptr;
    TMouseEffectImage* btnMarkStart = nullptr;
    TMouseEffectImage* btnMarkEnd = nullptr;
    TMouseEffectImage* btnPlaySelected = nullptr;
    TMouseEffectImage* btnMoveLeft = nullptr;
    TMouseEffectImage* btnMoveRight = nullptr;
    TImage* imgAd = nullptr;
    TMouseEffectImage* btnMinimize = nullptr;
    TMouseEffectImage* btnClose = nullptr;
    TLabel* sb_status = nullptr;
    TMouseEffectImage* MouseEffectImage1 = nullptr;
    TLabel* lbl_status = nullptr;
    TLabel* lblAbout = nullptr;
    TLabel* lblCurrentPos = nullptr;
    QScrollArea* ScrollBoxWave = nullptr;
    StripView* imgWave = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // The strip renderer; lives from FormCreate until FormClose. imgWave draws it.
    std::unique_ptr<TWaveRender> FRender;

    // The path of the last file opened; the source of an export.
    QString FSourceFile;
    // The latest export request.
    QString FTargetFile;
    TCutMp3ThreadInfo FCutInfo;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender);
    void ExtractTools();
    void LoadAppInfo();

    // Opening a file (OpenCommand.cpp).
    void btnOpenClick(QObject* Sender);
    // Opens the file at path as the Open button does once its dialog is answered; the
    // command line and a file dropped on the window open through it too.
    void OpenPath(const QString& path);
    // Undo and redo of the selection (UndoCommands.cpp).
    QAction* actUndoSelection = nullptr;
    QAction* actRedoSelection = nullptr;
    void CreateUndoCommands();
    void UndoSelection();
    void RedoSelection();
    // The selection as the idle handler finds it becomes a step of its history.
    void ObserveSelection();
    // A file just opened starts a new history.
    void StartSelectionHistory();
    // The last files opened, from the Open button's context menu and Ctrl+R
    // (RecentFilesCommand.cpp); the menu deletes itself once closed.
    void CreateRecentFilesMenu();
    QMenu* MakeRecentFilesMenu();
    void ShowRecentFiles(const QPoint& at);
    // Opens the file named on the command line (the arguments after the program's name),
    // if any, under the error handler (app/OpenFromOutside.cpp).
    void OpenFromArguments(const QStringList& arguments);
    // Fills the property labels and sizes the strip for the file just opened; false when
    // the examination was cancelled (a later open or the window's close), in which case
    // nothing was changed.
    bool LoadFileInfo(const QString& path);
    // The open file's length as the player tells it, to the millisecond; 0 without a file.
    MediaTime SongLength() const;
    // Whether an open command is still examining its file.
    bool IsExaminingFile() const { return scanningReader_ != nullptr; }

    // Transport and selection (TransportCommands.cpp).
    void btnPlayClick(QObject* Sender);
    void MouseEffectImage1Click(QObject* Sender);
    void btnPlaySelectedClick(QObject* Sender);
    void btnMarkStartClick(QObject* Sender);
    void btnMarkEndClick(QObject* Sender);
    void btnMoveLeftClick(QObject* Sender);
    void btnMoveRightClick(QObject* Sender);
    void imgWaveMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Timer2Timer(QObject* Sender);
    void ApplicationEvents1Idle(QObject* Sender, bool& Done);

    // The window's keys (app/KeyboardCommands.cpp): the commands the buttons lack.
    void PlayOrPause(QObject* Sender);
    void MoveCursorToStart(QObject* Sender);
    void MoveCursorToEnd(QObject* Sender);
    void MoveCursorColumnLeft(QObject* Sender);
    void MoveCursorColumnRight(QObject* Sender);
    void MoveCursorSecondLeft(QObject* Sender);
    void MoveCursorSecondRight(QObject* Sender);
    // Moves the play cursor to a column of the file, held within the file's columns; the
    // view follows it, and playback in progress goes on from it (TransportCommands.cpp).
    void MoveCursorTo(int32_t column);
    void MoveCursorBy(int32_t columns);

    // The strip's wave from the audio's levels (AudioWaveCommand.cpp).
    QAction* actShowAudioWave = nullptr;
    void CreateAudioWaveMenu();
    void ShowAudioWaveToggled(bool checked);
    // Analyses the file whose strip was just sized, in one pass: the strip shows its levels
    // as they come, and the hook is found for suggestions.
    void StartSongAnalysis(const QString& path);
    // Breaks off the analysis, if one runs; nothing of it reaches the window afterwards.
    void StopSongAnalysis();
    // The analysis of the file shown, until it is stopped (it stays after it has ended).
    const SongAnalysis* Analysis() const { return songAnalysis_.get(); }

    // Zoom on the strip (ZoomCommands.cpp).
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomToFit = nullptr;
    QAction* actNormalZoom = nullptr;
    void CreateZoomCommands();
    // The strip of a file just opened starts at the default scale; a fine view decodes
    // its samples from path.
    void ResetZoom(const QString& path);

    // Suggesting a ringtone from the song's hook (SuggestCommand.cpp).
    QAction* actSuggest = nullptr;
    TMouseEffectImage* btnSuggest = nullptr;   // its picture button in the transport panel
    void CreateSuggestCommand();
    void SuggestClick();
    // The suggestions of the song shown start anew.
    void ResetSuggestions();

    // Typed times and nudges of the markers; exists from FormCreate on.
    SelectionTimeEditing* TimeEditing() const { return selectionTimeEditing_; }
    // Looping the selection as the ringtone will sound, with its fades and loudness
    // (LoopCommand.cpp): key L and the strip's context menu start and stop it; every
    // transport command, an open and the window's close stop it.
    QAction* actLoopSelection = nullptr;
    void CreateLoopCommand();
    void LoopSelectionClick(QObject* Sender);
    void StopLoop();
    bool IsLooping() const;
    const LoopPreview* Loop() const { return loopPreview_; }

    // Export (SaveCommand.cpp).
    void btnSaveClick(QObject* Sender);
    // While the encoder tool is at work, asks whether to stop the export and close the
    // window; true when nothing runs or the answer is Yes.
    bool AgreeToStopExport();
    // Stops an export that still runs (its tool leaves no target) and waits for its worker.
    void StopExport();
    // The Save button's context menu: fades and loudness, kept in the settings (SaveOptionsMenu.cpp).
    QAction* actFadeInOut = nullptr;
    QAction* actMakeLoud = nullptr;
    void CreateSaveOptionsMenu();
    ExportOptions ChosenExportOptions() const;
    // "Send to phone…" (SendToPhoneCommand.cpp): the selection exported as M4R and Ogg into
    // the work folder, then served to the phones of the local network by a dialog.
    QAction* actSendToPhone = nullptr;
    void CreateSendToPhoneCommand();
    void SendToPhoneClick(QObject* Sender);
    // Ends an export for the phone that still runs and closes the dialog; their files go.
    void StopSendingToPhone();
    // The dialog while it is open.
    SendToPhoneDialog* SendingDialog() const;

    // Window chrome, hint echo and the About link (app/mainchrome.cpp).
    void btnCloseClick(QObject* Sender);
    void btnMinimizeClick(QObject* Sender);
    void imgBackMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgAdMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    // The hint echo: the transport button under the pointer shows its hint in lbl_status.
    void TransportButtonMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X,
                                  int Y);
    void lblAboutMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    void lblAboutMouseLeave(QObject* Sender);
    void lblAboutClick(QObject* Sender);

protected:
    // A local audio file dropped on the window opens (app/OpenFromOutside.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    // The window's keys and the tooltips that name them (app/KeyboardCommands.cpp).
    void CreateShortcuts();
    // Focus by Tab, names for assistive technology (app/KeyboardCommands.cpp).
    void MakeButtonsReachable();
    // Sets the play cursor; playback in progress stops and goes on from it.
    void PlaceCursor(int32_t column);
    // Starts reading the pictures the window shows first, on a thread of their own while
    // the controls are made; LoadSkin takes them (app/Skin.cpp).
    void StartReadingSkin();
    // The skin's pictures, fonts and colours (app/Skin.cpp).
    void LoadSkin();
    // The chrome handlers above (app/mainchrome.cpp).
    void ConnectChrome();
    void DragWindow(QObject* Sender, Qt::MouseButtons Buttons, int X, int Y);
    TLabel* MakeLabel(const QString& name, const QRect& geometry, const QString& text, bool autoSize = false);
    TMouseEffectImage* MakeButton(const QString& name, const QRect& geometry, const QString& hint);

    // The pictures StartReadingSkin reads, by file name.
    std::future<std::map<QString, TPicture>> firstPictures_;
    bool firstShowDone_ = false;
    // Whether the status bar has told that playback is silent (told once).
    bool silenceTold_ = false;
    // A window drag where the platform has no move loop of its own: the point of the
    // window under the pointer since the left button went down.
    std::optional<QPoint> dragGrip_;
    bool manualDrag_ = false;
    // Where on the screen the pointer was at the latest event of the background or the
    // banner (app/mainchrome.cpp).
    PointerOnScreen* pointerOnScreen_ = nullptr;
    // The reader of the innermost open command that is still scanning, if any; the
    // command clears it on every way out of its scan.
    TMPEGAudio* scanningReader_ = nullptr;
    // Typed times and nudges of the selection's markers (app/SelectionTimeEditing.h).
    SelectionTimeEditing* selectionTimeEditing_ = nullptr;
    // Dragging the markers on the strip, and where a dragged marker settles (app/MarkerDrag.h).
    void CreateMarkerDrag();
    MarkerDrag* markerDrag_ = nullptr;
    std::unique_ptr<CutPointFinder> cutPoints_;
    std::unique_ptr<LevelWave> levelWave_;
    std::unique_ptr<ZoomScrolling> zoomScrolling_;
    SpanLoader* spanLoader_ = nullptr;
    std::unique_ptr<SongAnalysis> songAnalysis_;
    SelectionHistory selectionHistory_;
    LoopPreview* loopPreview_ = nullptr;   // a child of the window
    // Sending to a phone: the export while it runs, the dialog while it is open, and the
    // folder of this run's own that holds their files (made for the first sending).
    void PhoneExportFinished(const QString& failure, const QString& title, MediaTime length);
    QPointer<PhoneExport> phoneExport_;
    QPointer<SendToPhoneDialog> sendDialog_;
    std::unique_ptr<RunFolder> sendingFolder_;
    // The dialog's "Cut a notification": the notification suggestion placed on the markers
    // as S places its own (SuggestCommand.cpp), then sent anew in place of the open dialog.
    void CutNotificationForPhone();
    // Places it; the reason it cannot, for the user, or empty when placed.
    QString PlaceNotificationSuggestion();
    // The fade-out of the notification placed last, for as long as the markers stay on it:
    // the export for the phone fades its end as the ringtone command would.
    struct PlacedFadeOut {
        MediaTime begin;
        MediaTime end;
        MediaTime fadeOut;
    };
    std::optional<PlacedFadeOut> notificationFadeOut_;
    // The worker of the latest export, until the next export or the window's end.
    std::unique_ptr<TCutMp3Thread> conversion_;
    int ringtoneSeconds_ = 30;
    std::size_t nextSuggestion_ = 0;   // the candidate the next suggestion offers
    bool suggestionWanted_ = false;    // a suggestion waits for the analysis
};
