// A form file edited as the editor's tools edit it: every element moved as a marked set and back, each value
// field moved with its label and list, the elements aligned right, left and on their units and spaced in rows,
// the current font set on every text, and every graphic window pressed (the window taking its stored
// proportions); then painted as the form window shows it.
#include "fuzz/drawn_form.h"
#include "fuzz/fuzz_input.h"
#include "host/draw/alignment_tools.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_records.h"
#include "host/draw/graphic_windows.h"
#include "host/model/form_file.h"
#include "host/model/form_tables.h"

#include <map>
#include <vector>

namespace {

using platform::canvas::Rect;

// Graphic windows as the form view keeps them: a rectangle each, the client size its size.
class GraphicWindows final : public host::GraphicWindowHost {
public:
    void create(int index, const Rect& rect) override { windows_[index] = rect; }
    void destroy(int index) override { windows_.erase(index); }
    platform::canvas::Size clientSize(int index) const override {
        const auto found = windows_.find(index);
        if (found == windows_.end())
            return {};
        return {found->second.right - found->second.left, found->second.bottom - found->second.top};
    }

private:
    std::map<int, Rect> windows_;
};

// Shifts the listed regions' hit rectangles by (dx, dy), as a drag of the move tool leaves them.
void dragRegions(const std::vector<int>& regions, int dx, int dy) {
    host::RegionTabelle& table = host::formPages().regions;
    for (int n : regions) {
        const Rect r = table.at(n);
        table.set(n, {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
}

// The regions whose element has type `typ`.
std::vector<int> regionsOf(int count, char typ) {
    std::vector<int> found;
    for (int n = 0; n < count; ++n) {
        host::Element e;
        if (host::readElement(host::elementOfRegion(n), e) && e.Typ == typ)
            found.push_back(n);
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DrawnForm form;
    GraphicWindows windows;
    host::GraphicWindowHost* previous = host::installGraphicWindowHost(&windows);
    const auto file = fuzz::writeInput("FORM.DLP", fuzz::bytesOf(data, size));
    if (host::FormularLaden(file.string())) {
        host::buildRegionTable();
        host::createGraphicWindowsOfForm();
        const int count = form.pages.regions.anzahl();
        std::vector<int> all;
        for (int n = 0; n < count; ++n)
            all.push_back(n);

        dragRegions(all, 24, 16);
        host::RegionenVerschieben(all);
        dragRegions(all, -24, -16);
        host::RegionenVerschieben(all);
        for (int n : regionsOf(count, 'V')) {
            dragRegions({n}, 8, 8);
            host::RegionVerschieben(n);
        }
        host::RechtsBuendigAusrichten(all);
        host::LinksBuendigAusrichten(all);
        host::ZentriertAusrichten(all, 4, 3);
        host::ZeilenAbstandVerteilen(all, 5);
        host::TextSchriftSetzen(all);
        for (int n : regionsOf(count, 'G')) {
            host::TextRecord text;
            if (host::readText(host::textOfRegion(n), text))
                host::fitGraphicWindowToStoredWindow(n, text);
        }

        host::prepareFormDrawing();
        QImage image = platform::canvas::makeCanvasImage(160, 120);
        platform::canvas::ImageCanvas canvas(image);
        host::FormularAnsichtZeichnen(canvas, {.mode = host::PaintRequest::Mode::Window, .client = {160, 120}});
    }
    host::closeAllGraphicWindows();
    host::installGraphicWindowHost(previous);
    return 0;
}
