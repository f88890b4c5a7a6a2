#pragma once

#include <QJsonObject>

class QWidget;

// What a person sees on the label query screen, as JSON: `caption`, `edit`, `box` (each caption of the
// box data to the text beside it), `status` ({visible, color "#RRGGBB", text, mark, word}), `address`,
// `details_enabled`, `focus` (the objectName of the widget with the focus), `history` (top panel first: {seq,
// date, operation, weight, lines[6]}, every text as the panel shows it), `log`, the session's scan log
// ({entries: [{time, source, raw, box, outcome, status}] newest first, counts: {outcome: n}}), `label_check`
// ({visible, text}: a carton label that differs from the database) and `reading` (the facts of the last read,
// from the screen's `reading` property; empty before any read). Reads the widgets by their object names and
// Qt's own classes only, so that it works on a screen built by another copy of the screen's code (the loaded
// module's). Missing widgets read as empty.
QJsonObject labelScreenState(QWidget* screen);
