#pragma once
// Keyboard access keys (Alt+letter) for menus. The language libraries hold
// plain captions, so the keys are chosen here, the same way in every
// language: at each menu level every caption written in Latin letters takes
// a letter of its own, the initial of one of its words where it can ("Save
// &As..."), another of its letters where not ("E&xit"), an earlier caption
// giving up its letter for another of its own where that frees one. A
// caption without Latin letters (Japanese, Chinese, Korean) gets a key in
// parentheses after it, taken from the item's own name ("ファイル(&F)"), as
// those languages write it.

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

namespace cvn {

// The captions of one menu level with their access keys marked by '&'. A
// caption that already holds a key keeps it. fallbackNames give the letters
// for captions that have none of their own (an object name such as "mnuFile").
QStringList withAccessKeys(const QStringList& captions, const QStringList& fallbackNames);

// A caption without its access key: "&File" -> "File", "ファイル(&F)" -> "ファイル",
// "Pipe && Fitting" -> "Pipe & Fitting".
QString withoutAccessKey(const QString& caption);

// Marks every item of the bar and of its menus, level by level; an item
// with the property "cvnNoAccessKey" set (a note that is never chosen) keeps
// its caption as it is.
void assignAccessKeys(QMenuBar* bar);
void assignAccessKeys(QMenu* menu);

} // namespace cvn
