// Solving an output's formula for each of its inputs.
#include "host/model/formula_inversion.h"

#include "host/model/formula_compiler.h"
#include "host/model/formula_errors.h"
#include "host/model/formula_expression.h"
#include "host/model/formula_operations.h"
#include "host/model/recalculation.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace host {
namespace {

using namespace formula_error;

// Literal bases and exponents whose magnitude is below this are refused by peel as kBaseZero or
// kExponentZero at that number, because neither can be inverted.
constexpr double kNearZero = 1e-10;

struct Token {
    int code = 0;
    std::string_view text;
    // The running sum of the widths of every token before this one, blanks included.
    // ProgramBuilder measures error positions with the same sum.
    int position = 0;
};

// The formula as the evaluator groups it: brackets, then functions on the operand after them (a sign
// in front belonging to the operand), then the operator levels from left to right.
struct Node {
    enum class Kind { Leaf, Negate, Function, Factorial, Binary };
    Kind kind = Kind::Leaf;
    int code = 0;          // operator or function code
    std::string text;      // a leaf's text
    int position = 0;      // where the leaf or operator stands
    bool isNumber = false; // a leaf that is a number
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    // True when this subtree contains the input. The parser sets it bottom-up as it builds each
    // node, so peel can choose the side to keep at each binary node without searching.
    bool holdsInput = false;
};
using NodePtr = std::unique_ptr<Node>;

// Indexes the table by the offset from token::kFirstFunction. Only codes of Function nodes are
// passed in, and they lie in that range.
std::string_view functionName(int code) {
    static constexpr std::string_view kNames[] = {
        "SINH", "COSH",   "TANH", "ABS",    "SIG", "NOT",    "SQRT", "SQR",  "EXP",  "LN",    "LOG", "10^",
        "SIN",  "ARCSIN", "COS",  "ARCCOS", "TAN", "ARCTAN", "ASIN", "ACOS", "ATAN", "ROUND", "PI",  "SUMME",
    };
    return kNames[code - token::kFirstFunction];
}

// The text put in front of the bracketed other side to undo `code`; empty when it has no inverse.
std::string_view inverseOf(int code) {
    // Any function code that is not listed gives an empty view, which peel turns into
    // kNotReversible.
    switch (code) {
    case 38:
        return "SQR";
    case 39:
        return "SQRT";
    case 40:
        return "LN";
    case 41:
        return "EXP";
    case 42:
        return "10**"; // "10^" is no function of the language
    case 44:
        return "ARCSIN";
    case 45:
    case 50:
        return "SIN";
    case 46:
        return "ARCCOS";
    case 47:
    case 51:
        return "COS";
    case 48:
        return "ARCTAN";
    case 49:
    case 52:
        return "TAN";
    default:
        return {};
    }
}

// Turns operator codes back into their text so that textOf can rebuild the kept side. Codes that
// are not listed give "?".
std::string_view operatorText(int code) {
    switch (code) {
    case token::kPlus:
        return "+";
    case token::kMinus:
        return "-";
    case token::kMultiply:
        return "*";
    case token::kDivide:
        return "/";
    case token::kPower:
        return "**";
    case token::kAnd:
        return "&";
    case token::kOr:
        return "|";
    case token::kLessEqual:
        return "<=";
    case token::kLess:
        return "<";
    case token::kGreaterEqual:
        return ">=";
    case token::kGreater:
        return ">";
    case token::kEqual:
        return "==";
    case token::kNotEqual:
        return "!=";
    default:
        return "?";
    }
}

// A recursive descent over the non-blank tokens, with one call per operator level: level 8 is the
// outermost and level 0 is an operand. at_ is the index of the next unread token.
class Parser {
public:
    Parser(std::vector<Token> tokens, std::string_view input) : tokens_(std::move(tokens)), input_(input) {}

    NodePtr parse() {
        NodePtr root = level(8);
        // A tree that leaves tokens unread counts as a failure, so solveFormulaFor reports
        // kNotReversible instead of solving part of a formula. For example, "X)" parses X, leaves
        // ")" unread and gives null.
        return root && at_ == tokens_.size() ? std::move(root) : nullptr;
    }

private:
    const Token* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }

    // Each new operator of level n takes the tree built so far as its left side, so A-B-C groups
    // as (A-B)-C.
    NodePtr level(int n) {
        if (n == 0)
            return operand();
        NodePtr left = level(n - 1);
        while (left) {
            const Token* t = peek();
            if (!t || !token::isOperator(t->code) || operatorLevel(t->code) != n)
                break;
            ++at_;
            auto node = std::make_unique<Node>();
            node->code = t->code;
            node->position = t->position;
            // Factorial is postfix at level 1. It wraps the tree so far and reads no right
            // operand, so X!**2 becomes (X!)**2.
            if (t->code == token::kFactorial) {
                node->kind = Node::Kind::Factorial;
                node->holdsInput = left->holdsInput;
                node->left = std::move(left);
                left = std::move(node);
                continue;
            }
            NodePtr right = level(n - 1);
            // A formula that ends in an operator has no right operand, and the whole parse fails.
            if (!right)
                return nullptr;
            node->kind = Node::Kind::Binary;
            node->holdsInput = left->holdsInput || right->holdsInput;
            node->left = std::move(left);
            node->right = std::move(right);
            left = std::move(node);
        }
        return left;
    }

    NodePtr operand() {
        double sign = 1.0;
        const Token* t = peek();
        // Leading signs fold into one parity: "- -X" cancels to X, and "+-X" negates. Only an odd
        // count of "-" wraps the operand in a Negate node, so the sign binds to this operand
        // alone.
        while (t && t->code == token::kSign) {
            if (t->text == "-")
                sign = -sign;
            ++at_;
            t = peek();
        }
        // Signs with nothing after them fail the parse.
        if (!t)
            return nullptr;
        NodePtr node = unsignedOperand(*t);
        if (!node || sign > 0)
            return node;
        auto negated = std::make_unique<Node>();
        negated->kind = Node::Kind::Negate;
        negated->holdsInput = node->holdsInput;
        negated->left = std::move(node);
        return negated;
    }

    // A bracket returns its inner tree directly, so brackets leave no node. textOf later restores
    // only the brackets that the levels require.
    NodePtr unsignedOperand(const Token& t) {
        ++at_;
        auto node = std::make_unique<Node>();
        node->position = t.position;
        if (t.code == token::kOpenBracket) {
            NodePtr inner = level(8);
            const Token* close = peek();
            if (!inner || !close || close->code != token::kCloseBracket)
                return nullptr;
            ++at_;
            return inner;
        }
        // PI is a leaf that is neither a number nor the input, so it is carried over as text.
        if (t.code == token::kPi) {
            node->text = "PI";
            return node;
        }
        // A function applies to one operand after it, signs included. "SIN X+1" therefore becomes
        // SIN(X)+1.
        if (token::isFunction(t.code) || t.code == token::kSumme) {
            node->kind = Node::Kind::Function;
            node->code = t.code;
            node->left = operand();
            if (!node->left)
                return nullptr;
            node->holdsInput = node->left->holdsInput;
            return node;
        }
        // Any other token here, such as an operator or a close bracket, fails the parse.
        if (t.code != token::kNumber && t.code != token::kVariable && t.code != token::kTableReference)
            return nullptr;
        node->text = std::string(t.text);
        node->isNumber = t.code == token::kNumber;
        // Only a variable token whose text equals the input marks the input. Table references
        // never do.
        node->holdsInput = t.code == token::kVariable && t.text == input_;
        return node;
    }

    std::vector<Token> tokens_;
    std::string_view input_;
    size_t at_ = 0;
};

// A formula text and the operator level of its outermost operation (0: a name, a number, a function
// call or a bracket; a sign counts as the lowest arithmetic level, since it binds to one operand only).
struct Text {
    std::string text;
    int level = 0;
};

// Giving a sign the + and - level brackets a negated text as the right operand of + and -, or as
// an operand of *, /, ** or a function, but not as the left operand of + or -. For example, "-X+1"
// stays bare, while "A-(-X)" keeps its brackets.
constexpr int kSignLevel = 3;

// `text` as an operand that must bind tighter than level `bound`.
std::string within(const Text& text, int bound) { return text.level > bound ? "(" + text.text + ")" : text.text; }

// Rebuilds a subtree with only the brackets the levels need. A right operand is bracketed when its
// level equals the operator's, so A-(B-C) keeps its brackets while (A-B)-C loses them. A function
// argument is always bracketed.
Text textOf(const Node& node) {
    switch (node.kind) {
    case Node::Kind::Leaf:
        return {node.text, 0};
    case Node::Kind::Negate:
        // The negated operand is bracketed unless it is a leaf, a function or a bracket, giving
        // -(A+B) and -(X!).
        return {"-" + within(textOf(*node.left), 0), kSignLevel};
    case Node::Kind::Function:
        return {std::string(functionName(node.code)) + "(" + textOf(*node.left).text + ")", 0};
    case Node::Kind::Factorial:
        // Any operand above level 0 is bracketed: (A+B)!, and (X!)! for a double factorial.
        return {within(textOf(*node.left), 0) + "!", 1};
    case Node::Kind::Binary:
        break;
    }
    const int level = operatorLevel(node.code);
    return {within(textOf(*node.left), level) + std::string(operatorText(node.code)) +
                within(textOf(*node.right), level - 1),
            level};
}

// Operands of `level` group from the left: the left one may share the level, the right one may not.
std::string leftOf(const Text& text, int level) { return within(text, level); }
// With level 3, the text "A-OUT" stays bare on the left but becomes (A-OUT) on the right.
std::string rightOf(const Text& text, int level) { return within(text, level - 1); }

// Only a literal counts, optionally behind one Negate. A variable that may be zero at run time is
// not looked at here, and a literal that parseNumber cannot read is not near zero.
bool isNearZeroNumber(const Node& node) {
    const Node* n = &node;
    if (n->kind == Node::Kind::Negate)
        n = n->left.get();
    if (n->kind != Node::Kind::Leaf || !n->isNumber)
        return false;
    const std::optional<double> value = platform::parseNumber(n->text);
    return value && std::fabs(*value) < kNearZero;
}

// The error position points at the number itself, past any sign in front of it.
int numberPosition(const Node& node) { return node.kind == Node::Kind::Negate ? node.left->position : node.position; }

// Peels `node` (which holds the input) layer by layer onto the other side until the input stands alone.
FormulaSolution peel(const Node* node, Text other) {
    // The levels that operatorLevel gives **, * and +. The other side's text carries these so that
    // within brackets it correctly.
    constexpr int kPowerLevel = 1;
    constexpr int kProductLevel = 2;
    constexpr int kSumLevel = 3;
    // Each turn removes the outermost layer of node, applies its inverse to other, and descends
    // into the child that holds the input. For OUT = A-2*X: the minus, with the input on the
    // right, gives "A-OUT"; the product with kept "2" gives "(A-OUT)/2"; the leaf X then returns
    // that text.
    for (;;) {
        switch (node->kind) {
        case Node::Kind::Leaf:
            // peel only descends into subtrees with holdsInput, so this leaf is the input. Error
            // -1 marks the solution as solved.
            return {-1, -1, other.text};
        case Node::Kind::Negate:
            // "OUT" becomes "-OUT", and "A+OUT" becomes "-(A+OUT)".
            other = {"-" + within(other, 0), kSignLevel};
            node = node->left.get();
            continue;
        case Node::Kind::Factorial:
            // The language has no inverse of a factorial.
            return {kNotReversible, 0, {}};
        case Node::Kind::Function: {
            const std::string_view inverse = inverseOf(node->code);
            if (inverse.empty())
                return {kNotReversible, 0, {}};
            // The other side always becomes the bracketed argument. Giving "10**" the power level
            // makes a later power bracket it, so LOG(X**2) = OUT gives (10**(OUT))**(1/2).
            other = {std::string(inverse) + "(" + other.text + ")", inverse == "10**" ? kPowerLevel : 0};
            node = node->left.get();
            continue;
        }
        case Node::Kind::Binary:
            break;
        }
        const Node& l = *node->left;
        const Node& r = *node->right;
        // inLeft picks the kept side and, for - and /, which inverse form applies. + and * use one
        // form for either side.
        const bool inLeft = l.holdsInput;
        const Text kept = textOf(inLeft ? r : l);
        switch (node->code) {
        case token::kPlus:
            // X+B = OUT gives OUT-B. Bracketing the right operand at its own level turns a kept
            // B+C into OUT-(B+C).
            other = {leftOf(other, kSumLevel) + "-" + rightOf(kept, kSumLevel), kSumLevel};
            break;
        case token::kMinus:
            // X-B = OUT gives OUT+B, while A-X = OUT gives A-OUT.
            other = inLeft ? Text{leftOf(other, kSumLevel) + "+" + rightOf(kept, kSumLevel), kSumLevel}
                           : Text{leftOf(kept, kSumLevel) + "-" + rightOf(other, kSumLevel), kSumLevel};
            break;
        case token::kMultiply:
            // 2*X = OUT gives OUT/2. A kept A*B becomes OUT/(A*B), because the right operand of /
            // is bracketed at level 2.
            other = {leftOf(other, kProductLevel) + "/" + rightOf(kept, kProductLevel), kProductLevel};
            break;
        case token::kDivide:
            // X/B = OUT gives OUT*B, while A/X = OUT gives A/OUT.
            other = inLeft ? Text{leftOf(other, kProductLevel) + "*" + rightOf(kept, kProductLevel), kProductLevel}
                           : Text{leftOf(kept, kProductLevel) + "/" + rightOf(other, kProductLevel), kProductLevel};
            break;
        case token::kPower:
            // With the input in the exponent, no logarithm is produced, so this is kNotReversible.
            // The exception is a literal base near zero, which is reported as kBaseZero at that
            // number.
            if (!inLeft) {
                if (isNearZeroNumber(l))
                    return {kBaseZero, numberPosition(l), {}};
                return {kNotReversible, 0, {}};
            }
            // With the input in the base, X**E = OUT becomes OUT**(1/E). For (A+X)**3 = OUT the
            // result is OUT**(1/3)-A. A near-zero literal exponent is reported at its position.
            if (isNearZeroNumber(r))
                return {kExponentZero, numberPosition(r), {}};
            other = {within(other, 0) + "**(1/" + rightOf(kept, kProductLevel) + ")", kPowerLevel};
            break;
        // Comparisons, & and | have no inverse.
        default:
            return {kNotReversible, 0, {}};
        }
        node = inLeft ? &l : &r;
    }
}

// Whether the evaluator computes `solution` with the form's values. A root of a negative value is no number
// to it, so (A-X)**3 with OUT = -8 has no solution it could use; without the values it cannot tell.
bool computable(CalculationContext& context, const std::string& solution) {
    // The trial runs with Errors::Quiet, and any return other than 1 counts as computable.
    ExpressionEvaluator evaluator(context.form);
    double value = 0.0;
    return evaluator.AusdruckAuswerten(solution, 0, value, ExpressionEvaluator::Errors::Quiet) != 1;
}

} // namespace

FormulaSolution solveFormulaFor(const FormelTokens& tokens, std::string_view formula, int first, int last,
                                std::string_view input, std::string_view output) {
    std::vector<Token> list;
    int occurrences = 0;
    int position = 0;
    // Every occurrence of the input is counted before anything is parsed. A second occurrence is
    // therefore reported as kSelfReference with no position, not as a parse failure.
    for (int i = first; i <= last; ++i) {
        const int code = tokens.UrCode[static_cast<size_t>(i)];
        const std::string_view text = tokenText(tokens, formula, first, i);
        if (code == token::kVariable && text == input)
            ++occurrences;
        // Blank tokens are left out of the parser's list, but their widths still advance position.
        if (code != token::kBlank)
            list.push_back({code, text, position});
        position += tokens.Breite[static_cast<size_t>(i)];
    }
    // An input that does not occur gives the default solution: solved, with empty text.
    // solveForInputs drops it.
    if (occurrences == 0)
        return {};
    if (occurrences > 1)
        return {kSelfReference, -1, {}};
    NodePtr root = Parser(std::move(list), input).parse();
    if (!root)
        return {kNotReversible, 0, {}};
    // The peel starts from the output's short name as a bare level-0 text.
    return peel(root.get(), {std::string(output), 0});
}

std::vector<InputSolution> solveForInputs(CalculationContext& context, ObjNr output) {
    std::vector<InputSolution> result;
    std::string formula;
    int first = 0;
    int last = 0;
    // A nonzero return means the output has no compiled formula, so nothing is solved.
    if (FormelHolen(context, output, formula, first, last) != 0)
        return result;
    const std::string outputName = context.textOf(context.tables.Variable, output, "Kurz");
    context.form.refresh();
    for (const FormulaVariable& variable : context.form.variables()) {
        const int varTyp = context.varTyp(variable.objNr);
        // Only variables whose VarTyp is undefined or input are solved. The output is skipped, or
        // it would be solved for its own name.
        if (variable.kurz == outputName || (varTyp != var_typ::kUndefined && varTyp != var_typ::kInput))
            continue;
        FormulaSolution solution = solveFormulaFor(context.tokens, formula, first, last, variable.kurz, outputName);
        // Only non-empty solved texts are tried with the form's values. An error solution keeps
        // its own code.
        if (solution.solved() && !solution.text.empty() && !computable(context, solution.text))
            solution = {kNotReversible, 0, {}};
        // Errors are kept for reporting. Empty solved texts, from variables that do not occur in
        // the formula, are dropped: with formula A+B, variable C gives no entry.
        if (!solution.solved() || !solution.text.empty())
            result.push_back({variable.objNr, variable.kurz, std::move(solution)});
    }
    return result;
}

int SolveFormula(CalculationContext& context, ObjNr output) {
    std::string formula;
    int first = 0;
    int last = 0;
    // Checked here as well, so that a missing formula returns 1 rather than 0 with an empty list.
    if (FormelHolen(context, output, formula, first, last) != 0)
        return 1;
    // Each input is handled on its own. A solved one overwrites its Formel text; a failed one is
    // reported with the output and the error position and keeps its text.
    for (const InputSolution& input : solveForInputs(context, output)) {
        if (input.solution.solved())
            context.store.setText(context.tables.Variable, input.input, "Formel", input.solution.text);
        else
            ReportFormulaError(context.form, false, output, input.solution.position, input.solution.error);
    }
    return 0;
}

} // namespace host
