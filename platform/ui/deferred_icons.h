// The application's style with the standard icons that most runs never show read when first drawn: the extension
// button of a menu bar or toolbar too narrow for its items. Qt's widgets ask for that icon when they are made,
// and reading it loads every image-format plugin at the start of a program with a menu bar.
#pragma once

class QStyle;

namespace platform::ui {

// A style that draws as `name` draws (a QStyleFactory key); only the extension buttons' icons come late.
QStyle* makeStyleWithDeferredIcons(const char* name);

// Makes the application's style one with deferred icons, keeping the style the application chose.
void deferRarelyShownIcons();

} // namespace platform::ui
