#pragma once
// Where the Open and Save dialogs start: each remembers the folder that it was last
// answered in, kept in the user's settings. The Save dialog proposes a name made from the
// song's own name that is never the song itself ("song.mp3" -> "song (ringtone).mp3"),
// in its remembered folder or, before any save, in the song's folder.
#include <QString>

#include "platform/ChosenPath.h"

// The folder the Open dialog last chose from; empty before the first open.
QString OpenDialogStart();
void RememberOpenDialogAnswer(const QString& chosenPath);

// "<folder>/<song's base name> (ringtone)<extension>".
QString ProposedRingtonePath(const QString& folder, const QString& sourcePath, const QString& extension);
// The path the Save dialog proposes for a ringtone cut from sourcePath, with the bytes of
// the song's name (platform/FilePathBytes.h); the dialog is given it as PathForDisplay shows it.
QString SaveDialogStart(const QString& sourcePath, const QString& extension);
// The file the Save dialog's answer names. The dialog shows a proposed name that is not
// UTF-8 with U+FFFD and answers with that text: an answer that keeps the proposed name
// (whatever extension follows it) gets the proposal's bytes back; any other answer is
// resolved as an Open dialog's is (platform/ChosenPath.h).
ChosenPath SaveDialogAnswerPath(const QString& answer, const QString& proposed);
void RememberSaveDialogAnswer(const QString& chosenPath);
