// The `Zuordnung` records, the calculation list and the collecting of dependants.
#include "host/model/dependencies.h"

#include "host/model/calculation_trace.h"
#include "host/model/formula_compiler.h"
#include "host/model/record_field.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace host {

void showTooManyVariables() {
    ShowError(platform::formatC(programText(123, "Max. number of variable exceeded - Max.number: %d.").c_str(),
                                kMaxBerechneteVariablen));
}

namespace {

// The variable a table-reference formula depends on: the third word of "%s %d %s".
std::string tableDependenceName(std::string_view formula) {
    std::istringstream in{std::string(formula)};
    std::string source, kind, name;
    in >> source >> kind >> name;
    if (!in || kind.empty() || !std::isdigit(static_cast<unsigned char>(kind.back())))
        return {};
    return name;
}

// Walks the dependants. Collecting in the order of the starts and keeping each variable's last place
// gives the same list as walking the starts backwards, each variable's dependants backwards, listing a
// variable after its dependants and only at its first appearance, and turning the result round. The
// second form needs each variable's dependants only once: when a variable is listed, everything below it
// already is.
class DependantsWalk {
public:
    explicit DependantsWalk(CalculationContext& context)
        : context_(context), varTypField_(context.store, context.tables.Variable, "VarTyp"),
          listField_(context.store, context.tables.Variable, "List") {
        const RecordStore& store = context.store;
        const RecordField zeiger(store, context.tables.Zuordnung, "Zeiger");
        const RecordField used(store, context.tables.Zuordnung, "VarObj");
        if (!zeiger.exists() || !used.exists())
            return;
        // Each variable's users in record order, each once, as one array with a range per variable.
        std::vector<std::pair<int, ObjNr>> pairs; // used variable's id, user
        pairs.reserve(store.objectCount(context.tables.Zuordnung));
        id_.reserve(store.objectCount(context.tables.Variable) + 1);
        store.forEachObjekt(context.tables.Zuordnung, [&](ObjNr, std::span<const std::byte> data) {
            pairs.emplace_back(idOf(used.integer(data.data())), zeiger.integer(data.data()));
        });
        usersBegin_.assign(facts_.size() + 1, 0);
        for (const auto& [variable, user] : pairs)
            ++usersBegin_[variable + 1];
        for (size_t k = 1; k < usersBegin_.size(); ++k)
            usersBegin_[k] += usersBegin_[k - 1];
        std::vector<int> filled(usersBegin_.begin(), usersBegin_.end() - 1);
        users_.resize(pairs.size());
        for (const auto& [variable, user] : pairs) {
            const auto begin = users_.begin() + usersBegin_[variable];
            const auto end = users_.begin() + filled[variable];
            if (std::find(begin, end, user) == end)
                users_[filled[variable]++] = user;
        }
        usersEnd_ = std::move(filled);
    }

    Berechnungsliste run(std::span<const WalkStart> starts) {
        for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
            const int id = idOf(start->variable);
            if (!covered(id, start->index)) {
                facts_[id].onPath = true;
                expand(id, start->index);
                facts_[id].onPath = false;
            }
            if (start->listItself)
                list(id, -1);
        }
        std::reverse(reversed_.begin(), reversed_.end());
        return std::move(reversed_);
    }

private:
    // What the walk knows of a variable, by a dense id.
    struct Facts {
        ObjNr variable = 0;
        bool read = false;
        int varTyp = 0;
        bool list = false;
        bool onPath = false;
        bool listed = false;
        bool expandedAll = false;   // walked at index -1
        bool expandedFirst = false; // walked at index 0
    };

    int idOf(ObjNr variable) {
        const auto [it, added] = id_.try_emplace(variable, static_cast<int>(facts_.size()));
        if (added)
            facts_.push_back({variable});
        return it->second;
    }

    const Facts& facts(int id) {
        Facts& f = facts_[id];
        if (!f.read) {
            f.read = true;
            const std::byte* data = context_.store.objectData(context_.tables.Variable, f.variable);
            f.varTyp = static_cast<signed char>(static_cast<unsigned char>(varTypField_.integer(data)));
            f.list = listField_.integer(data) != 0;
        }
        return f;
    }

    // Index 0 reaches at least what index -1 reaches, so a walk at 0 covers one at -1.
    bool covered(int id, int index) const {
        const Facts& f = facts_[id];
        if (index == -1)
            return f.expandedAll || f.expandedFirst;
        if (index == 0)
            return f.expandedFirst;
        return expandedOther_.contains({f.variable, index});
    }

    void markExpanded(int id, int index) {
        Facts& f = facts_[id];
        if (index == -1)
            f.expandedAll = true;
        else if (index == 0)
            f.expandedFirst = true;
        else
            expandedOther_.insert({f.variable, index});
    }

    void expand(int id, int index) {
        markExpanded(id, index);
        // Variables met only as users have no range.
        if (static_cast<size_t>(id) >= usersEnd_.size())
            return;
        const bool variableIsList = facts(id).list;
        for (int k = usersEnd_[id] - 1; k >= usersBegin_[id]; --k) {
            const int user = idOf(users_[k]);
            const Facts& f = facts(user);
            if (f.varTyp == var_typ::kUndefined || f.varTyp == var_typ::kInput)
                continue;
            if (variableIsList && !f.list && index != 0)
                continue;
            const int userIndex = !variableIsList && f.list ? -1 : index;
            if (f.onPath) {
                reportCycle(f.variable);
                continue;
            }
            if (!covered(user, userIndex)) {
                facts_[user].onPath = true;
                expand(user, userIndex);
                facts_[user].onPath = false;
            }
            list(user, userIndex);
        }
    }

    void list(int id, int index) {
        Facts& f = facts_[id];
        if (f.listed)
            return;
        f.listed = true;
        reversed_.push_back({f.variable, index});
    }

    void reportCycle(ObjNr variable) {
        if (cycleShown_)
            return;
        cycleShown_ = true;
        ShowError(platform::formatC(programText(265, "Recursive with %s").c_str(),
                                    context_.textOf(context_.tables.Variable, variable, "Kurz").c_str()));
    }

    struct KeyHash {
        size_t operator()(const std::pair<ObjNr, int>& key) const {
            return std::hash<std::int64_t>()((std::int64_t(key.first) << 2) ^ (key.second + 1));
        }
    };

    CalculationContext& context_;
    const RecordField varTypField_;
    const RecordField listField_;
    std::unordered_map<ObjNr, int> id_;
    std::vector<Facts> facts_;    // by id
    std::vector<int> usersBegin_; // by id of a used variable: its users in users_
    std::vector<int> usersEnd_;
    std::vector<ObjNr> users_;
    std::unordered_set<std::pair<ObjNr, int>, KeyHash> expandedOther_; // walks at list indexes above 0
    Berechnungsliste reversed_;
    bool cycleShown_ = false;
};

// The formula text of a `Formel` object and its token range; the text lives in the object.
struct StoredFormel {
    ObjNr owner = 0;
    std::string_view text;
    int first = 0;
    int last = -1;
};

std::vector<StoredFormel> storedFormeln(const CalculationContext& context) {
    const RecordField owner(context.store, context.tables.Formel, "FormelObj");
    const RecordField text(context.store, context.tables.Formel, "Formel");
    const RecordField first(context.store, context.tables.Formel, "First");
    const RecordField last(context.store, context.tables.Formel, "Last");
    std::vector<StoredFormel> result;
    result.reserve(context.store.objectCount(context.tables.Formel));
    // Read by number, as look-ups by name read: the first object of a number that repeats.
    context.store.forEachObjekt(context.tables.Formel, [&](ObjNr nr, std::span<const std::byte>) {
        const std::byte* data = context.store.objectData(context.tables.Formel, nr);
        result.push_back({owner.integer(data), text.text(data), first.integer(data), last.integer(data)});
    });
    return result;
}

void traceZuordnung(const CalculationContext& context) {
    std::string text = "Zuordnung-Klasse\n";
    int number = 0;
    for (ObjNr nr = context.store.NextObjekt(context.tables.Zuordnung, 0); nr != 0;
         nr = context.store.NextObjekt(context.tables.Zuordnung, nr)) {
        const ObjNr used = context.intOf(context.tables.Zuordnung, nr, "VarObj");
        const ObjNr user = context.intOf(context.tables.Zuordnung, nr, "Zeiger");
        text +=
            platform::formatC("%d. VarN:%s. Obj:%ld. Abh. VarN:%s. Obj:%ld.\n", ++number,
                              context.textOf(context.tables.Variable, used, "Kurz").c_str(), static_cast<long>(used),
                              context.textOf(context.tables.Variable, user, "Kurz").c_str(), static_cast<long>(user));
    }
    writeTrace(context, TraceFile::Zuordnung, text, true);
}

// Compiles the formulas of the variables that have one; false at the first that does not compile.
bool compileFormulas(CalculationContext& context) {
    FormulaCompiler compiler(context.form, context.tokens);
    const RecordField varTypField(context.store, context.tables.Variable, "VarTyp");
    const RecordField formelField(context.store, context.tables.Variable, "Formel");
    for (ObjNr variable = context.store.NextObjekt(context.tables.Variable, 0); variable != 0;
         variable = context.store.NextObjekt(context.tables.Variable, variable)) {
        const std::byte* data = context.store.objectData(context.tables.Variable, variable);
        const int varTyp = static_cast<signed char>(static_cast<unsigned char>(varTypField.integer(data)));
        if (!(varTyp == var_typ::kOutput || varTyp == var_typ::kTable || varTyp > var_typ::kTextOutput || varTyp < 0))
            continue;
        std::string formel(formelField.text(data));
        if (varTyp == var_typ::kTable) {
            const std::optional<int> kind = tableReferenceKind(formel);
            if (kind == reference_kind::kWholeTable || kind == reference_kind::kSeriesResult)
                continue;
        }
        if (compiler.FormelUebersetzen(formel, variable) != 0)
            return false;
    }
    return true;
}

} // namespace

namespace {

using ZuordnungPairs = std::vector<std::pair<ObjNr, ObjNr>>; // user, used

// `ZuordnungFuellen`'s two ways: one record per pair, or each pair once.
enum class ZuordnungMode { Plain, Distinct };

// One pair per variable token and table-reference token of every `Formel` object, in order. Names are
// resolved before any record is appended, so the look-ups run on one index.
ZuordnungPairs zuordnungPairs(CalculationContext& context) {
    ZuordnungPairs pairs;
    const int lastToken = context.tokens.last();
    for (const StoredFormel& formel : storedFormeln(context)) {
        const std::string_view body = formulaBody(formel.text);
        size_t position = 0;
        for (int i = formel.first; i <= formel.last && i <= lastToken; ++i) {
            const size_t width = static_cast<size_t>(context.tokens.Breite[i]);
            ObjNr used = 0;
            if (context.tokens.UrCode[i] == token::kVariable)
                used = context.form.variableByShortName(position < body.size() ? body.substr(position, width)
                                                                               : std::string_view());
            else if (context.tokens.UrCode[i] == token::kTableReference)
                used = context.form.variableByShortName(tableDependenceName(formel.text));
            position += width;
            if (used != 0)
                pairs.emplace_back(formel.owner, used);
        }
    }
    return pairs;
}

void appendZuordnung(CalculationContext& context, const ZuordnungPairs& pairs, ZuordnungMode mode) {
    std::unordered_set<std::int64_t> recorded;
    for (const auto& [owner, used] : pairs) {
        const std::int64_t pair = (std::int64_t(owner) << 32) | std::uint32_t(used);
        if (mode == ZuordnungMode::Distinct && !recorded.insert(pair).second)
            continue;
        context.store.InsertObjekt(context.tables.Zuordnung, {owner, used});
    }
}

} // namespace

int BuildZuordnung(CalculationContext& context) {
    context.tokens.TokensFreigeben();
    context.store.ClearKlasse(context.tables.Formel);
    context.berechnungsliste.clear();
    context.form.refresh();
    if (!compileFormulas(context))
        return 0;

    context.store.ClearKlasse(context.tables.Zuordnung);
    // Both fillings resolve the same names: once is enough. The walk takes each user of a variable once
    // in record order, which the plain records give as the distinct ones do; so the distinct records are
    // built only where they are shown or kept.
    const ZuordnungPairs pairs = zuordnungPairs(context);
    const bool traced = context.settings.debugLevel == 11;
    appendZuordnung(context, pairs, traced ? ZuordnungMode::Distinct : ZuordnungMode::Plain);
    if (traced)
        traceZuordnung(context);

    std::vector<WalkStart> starts;
    const RecordField varTyp(context.store, context.tables.Variable, "VarTyp");
    const RecordField formel(context.store, context.tables.Variable, "Formel");
    context.store.forEachObjekt(context.tables.Variable, [&](ObjNr variable, std::span<const std::byte>) {
        const std::byte* data = context.store.objectData(context.tables.Variable, variable);
        const bool output =
            static_cast<signed char>(static_cast<unsigned char>(varTyp.integer(data))) == var_typ::kOutput;
        if (output && formel.text(data) == "0")
            return;
        starts.push_back({variable, output, -1});
    });
    Berechnungsliste list = collectDependants(context, starts);
    if (list.size() >= static_cast<size_t>(kBerechnungslisteGroesse)) {
        showTooManyVariables();
        // The form keeps the distinct records then.
        if (!traced) {
            context.store.ClearKlasse(context.tables.Zuordnung);
            appendZuordnung(context, pairs, ZuordnungMode::Distinct);
        }
        return 0;
    }
    if (traced) {
        context.store.ClearKlasse(context.tables.Zuordnung);
        appendZuordnung(context, pairs, ZuordnungMode::Plain);
    }
    context.berechnungsliste = std::move(list);
    return 1;
}

int BuildZuordnung() { return BuildZuordnung(calculationContext()); }

Berechnungsliste collectDependants(CalculationContext& context, std::span<const WalkStart> starts) {
    return DependantsWalk(context).run(starts);
}

bool InBerechnungsliste(const CalculationContext& context, ObjNr variable) {
    return std::any_of(context.berechnungsliste.begin(), context.berechnungsliste.end(),
                       [variable](const ListEntry& entry) { return entry.variable == variable; });
}

} // namespace host
