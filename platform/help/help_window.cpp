// The help window on QTextBrowser, its words in the five languages of the help pages.
#include "platform/help/help_window.h"

#include "platform/base/paths.h"
#include "platform/help/help.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::help {
namespace {

// The window's own texts for one language. The %1 placeholders are filled in with QString::arg.
struct WindowWords {
    const char* language;
    const char* help;
    const char* contents;
    const char* back;
    const char* forward;
    const char* missingTopic;   // %1: the topic
    const char* missingSection; // %1: the section
    const char* notInstalled;   // %1: the directory
};

// UTF-8.
const WindowWords kWords[] = {
    {"de", "Hilfe", "Inhalt", "Zurück", "Vorwärts",
     "Das Thema „%1“ gibt es in der Hilfe nicht. Hier ist der Inhalt der Hilfe.",
     "Den Abschnitt „%1“ gibt es auf dieser Seite nicht.", "Die Hilfeseiten sind nicht installiert (%1)."},
    {"en", "Help", "Contents", "Back", "Forward", "The topic “%1” is not in the help. Here are the help contents.",
     "This page has no section “%1”.", "The help pages are not installed (%1)."},
    {"fr", "Aide", "Sommaire", "Précédent", "Suivant",
     "Le sujet « %1 » ne figure pas dans l’aide. Voici le sommaire de l’aide.", "Cette page n’a pas de section « %1 ».",
     "Les pages d’aide ne sont pas installées (%1)."},
    {"es", "Ayuda", "Contenido", "Atrás", "Adelante",
     "El tema «%1» no está en la ayuda. Aquí está el contenido de la ayuda.", "Esta página no tiene la sección «%1».",
     "Las páginas de ayuda no están instaladas (%1)."},
    {"sv", "Hjälp", "Innehåll", "Bakåt", "Framåt", "Ämnet ”%1” finns inte i hjälpen. Här är hjälpens innehåll.",
     "Sidan har inget avsnitt ”%1”.", "Hjälpsidorna är inte installerade (%1)."},
};

// Matches the code exactly. Any other code gets kWords[1], the English entry, so English must stay
// second in kWords.
const WindowWords& wordsFor(const std::string& language) {
    for (const WindowWords& words : kWords)
        if (language == words.language)
            return words;
    return kWords[1];
}

} // namespace

HelpWindow::HelpWindow() {
    setObjectName("help");
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    contents_ = new QToolButton(this);
    back_ = new QToolButton(this);
    forward_ = new QToolButton(this);
    for (QToolButton* button : {contents_, back_, forward_}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->setMargin(6);
    note_->setStyleSheet("background: #fff8c4; border: 1px solid #d8c860;");
    note_->hide();

    browser_ = new QTextBrowser(this);
    // The browser follows no link by itself. Every click comes through anchorClicked to
    // followLink, which decides what may open.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(buttons);
    column->addWidget(note_);
    column->addWidget(browser_, 1);

    // Contents goes through showHelp, so it gets the same language fallback, note handling and
    // driver hook as any topic. It uses the language of the page shown.
    connect(contents_, &QToolButton::clicked, this, [this] { showHelp("", language_); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // Back and forward are enabled only while the browser's history has a step in that direction.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    // Runs after each page loads. The title is the word for help, followed by the page's own title
    // when it has one, as in "Hilfe – Ergebnisliste der Keilriemen".
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const WindowWords& words = wordsFor(language_);
        const QString pageTitle = browser_->documentTitle();
        setWindowTitle(pageTitle.isEmpty() ? QString::fromUtf8(words.help)
                                           : QString::fromUtf8(words.help) + " – " + pageTitle);
    });
    back_->setEnabled(false);
    forward_->setEnabled(false);
    resize(640, 520);
    // Gives the buttons their texts before any page is opened.
    setLanguage("en");
}

// Changes only the window's own words, not the page. The title set here is replaced by the
// sourceChanged handler once a titled page loads.
void HelpWindow::setLanguage(const std::string& language) {
    language_ = language;
    const WindowWords& words = wordsFor(language);
    contents_->setText(QString::fromUtf8(words.contents));
    back_->setText(QString::fromUtf8(words.back));
    forward_->setText(QString::fromUtf8(words.forward));
    setWindowTitle(QString::fromUtf8(words.help));
}

// The page and language are stored before the note is built. For NotInstalled, page.file is empty,
// so an inline page naming the directory is written instead, and the method returns early.
void HelpWindow::open(const HelpPage& page, std::string_view topic) {
    page_ = page;
    setLanguage(page.language);
    const WindowWords& words = wordsFor(page.language);
    QString note;
    switch (page.problem) {
    case HelpPage::Problem::None:
        break;
    case HelpPage::Problem::MissingTopic:
        // Quotes the topic as it was asked for, such as "ZIRIZODU.HLP", not the page name derived
        // from it.
        note = QString::fromUtf8(words.missingTopic).arg(QString::fromUtf8(topic.data(), topic.size()));
        break;
    case HelpPage::Problem::MissingSection: {
        const size_t hash = topic.find('#');
        // The section is the text after the first '#', or the whole topic when there is no '#'.
        const std::string_view section = hash == std::string_view::npos ? topic : topic.substr(hash + 1);
        note = QString::fromUtf8(words.missingSection).arg(QString::fromUtf8(section.data(), section.size()));
        break;
    }
    case HelpPage::Problem::NotInstalled: {
        const QString message = QString::fromUtf8(words.notInstalled)
                                    .arg(QString::fromStdString((helpDirectory() / page.language).string()));
        browser_->clear();
        // The message is HTML-escaped because the directory path may contain characters such as
        // '<' or '&'.
        browser_->setHtml("<html><head><title>" + QString::fromUtf8(words.help) + "</title></head><body><h2>" +
                          QString::fromUtf8(words.help) + "</h2><p>" + message.toHtmlEscaped() + "</p></body></html>");
        note_->hide();
        setWindowTitle(QString::fromUtf8(words.help));
        return;
    }
    }
    // An empty note hides the label, so a note never carries over to the next topic.
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.file.string()));
    // The anchor becomes the URL fragment, which makes QTextBrowser scroll to that place.
    if (!page.anchor.empty())
        url.setFragment(QString::fromStdString(page.anchor));
    browser_->setSource(url);
    layout()->activate(); // the buttons' new words take their width at once
}

void HelpWindow::followLink(const QUrl& link) {
    // Resolved against the page shown, so a relative link such as "keilriem.html#context-11" works
    // from any page.
    const QUrl url = browser_->source().resolved(link);
    // Only these three schemes leave the window; anything else must be a file of the help.
    if (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto") {
        QDesktopServices::openUrl(url);
        return;
    }
    const std::filesystem::path file = url.toLocalFile().toStdString();
    std::error_code error;
    // All three must hold: a local file, inside helpDirectory() as isInsideDirectory judges it,
    // and an existing regular file. A link such as "../../secret.html" fails the second test.
    if (url.isLocalFile() && isInsideDirectory(file, helpDirectory()) &&
        std::filesystem::is_regular_file(file, error)) {
        note_->hide();
        browser_->setSource(url);
        return;
    }
    // A link to a page that is not there: the contents, with the note, as for any missing topic.
    const std::string topic = url.fileName().toStdString();
    // fileName() carries no fragment. An empty name becomes "?", which is not a name character, so
    // the result is MissingTopic with a note rather than the index with no note, as "" would give.
    open(findHelpPage(helpDirectory(), topic.empty() ? "?" : topic, language_), topic);
}

// A hidden note reads as empty, even if the label still holds old text.
std::string HelpWindow::note() const { return note_->isHidden() ? std::string() : note_->text().toStdString(); }
std::string HelpWindow::text() const { return browser_->toPlainText().toStdString(); }
std::string HelpWindow::title() const { return windowTitle().toStdString(); }

} // namespace platform::help
