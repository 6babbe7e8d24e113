// The help window: a small browser of the suite's help pages with contents, back and forward.
#pragma once

#include "platform/help/help_pages.h"
#include "platform/ui/dialog.h"

#include <QWidget>

#include <string>

class QLabel;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace platform::help {

class HelpWindow : public QWidget, public ui::Window {
public:
    HelpWindow();

    QWidget* qtWidget() const override { return const_cast<HelpWindow*>(this); }

    // Shows `page`, found for `topic`, with a note at the top when the topic or section is missing.
    void open(const HelpPage& page, std::string_view topic);

    const HelpPage& page() const { return page_; }
    // The note above the page (UTF-8), empty when there is none.
    std::string note() const;
    // The page's text as the reader sees it (UTF-8).
    std::string text() const;
    std::string title() const;

    // Follows a link of the page as a click on it does: a page of the help (relative to the page shown) opens,
    // web and mail addresses go to the desktop's programs, anything else shows the contents with a note.
    void followLink(const QUrl& url);

private:
    void setLanguage(const std::string& language);

    HelpPage page_;
    std::string language_;
    QTextBrowser* browser_ = nullptr;
    QLabel* note_ = nullptr;
    QToolButton* contents_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

} // namespace platform::help
