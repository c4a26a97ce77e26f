/*
 * Applies lists of operations, such as an assignment or an addition, to variables.
 * JSONAssimilation parses the text and passes the list on; VariablesAssimilation finds the
 * variable for each Guid and hands it to Apply, which chooses by operation and type, computes
 * numbers as double and stores them as text in the variable's own type. Steps take effect one by
 * one, and nothing is rolled back when a later one fails.
 */
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/quoting.h"
#include "framework/variables/save_manager.h"

namespace Brasswick::OrvelFramework {
namespace {

// Refused lets the list go on, Malformed ends it; both make the answer false.
enum class Outcome { Applied, Refused, Malformed };

std::string NameOf(VarOperations operation) {
    // The order has to follow the enum, since an operation's distance from Reset is the index.
    static constexpr std::array kNames{"Reset",          "Assign",   "Negation", "Addition",       "Subtraction",
                                       "Multiplication", "Division", "Modulus",  "Exponentiation", "Floor"};
    const int code = static_cast<int>(operation);
    if (operation < VarOperations::Reset || operation > VarOperations::Floor) return std::to_string(code);
    return kNames[code - static_cast<int>(VarOperations::Reset)];
}

bool IsNumber(TypeData type) {
    return type == TypeData::Int || type == TypeData::Float || type == TypeData::Double;
}

// A division by zero gives no finite number, which no variable accepts.
double Calculate(VarOperations operation, double x, const std::string& operand) {
    // Comes before the operand is converted, so a negation needs no readable value.
    if (operation == VarOperations::Negation) return -x;
    const auto v = std::get<double>(ConvertTo(TypeData::Double, operand).value());
    switch (operation) {
        case VarOperations::Addition:
            return x + v;
        case VarOperations::Subtraction:
            return x - v;
        case VarOperations::Multiplication:
            return x * v;
        case VarOperations::Division:
            return v == 0 ? NAN : x / v;
        case VarOperations::Modulus:
            return std::fmod(x, v);
        case VarOperations::Exponentiation:
            return std::pow(x, v);
        case VarOperations::Floor:
            // Takes the v-th root: 9 with operand 2 gives 3. A negative x under a fractional
            // exponent gives NaN.
            return v == 0 ? NAN : std::pow(x, 1 / v);
        default:
            return x;
    }
}

// Catches the conversion error itself, so a result that does not fit the type is Refused and the
// list goes on; left to Apply, it would count as Malformed.
Outcome StoreNumber(VariableBase& variable, double number) {
    try {
        const TypeData type = variable.IdType();
        // An Int drops its fraction toward zero: 7 divided by 2 is 3.5 and is stored as 3, and
        // -3.5 becomes -3.
        variable.SetValueText(TextOf(ConvertTo(type, type == TypeData::Int ? std::trunc(number) : number).value()));
        return Outcome::Applied;
    } catch (const ConversionError& error) {
        engine::log::Warning("{} keeps its value: {}", variable.FullPath(), error.what());
        return Outcome::Refused;
    }
}

Outcome Apply(VariableBase& variable, const OperationOnVariable& step) {
    const TypeData type = variable.IdType();
    engine::log::Info("{} {} {}", NameOf(step.operation), OrvelFramework::NameOf(type), variable.Value());
    try {
        if (step.operation == VarOperations::Reset) {
            variable.SetValueText(variable.DefaultValue());
        } else if (step.operation == VarOperations::Assign) {
            variable.SetValueText(step.value);
        } else if (step.operation == VarOperations::Negation && type == TypeData::Bool) {
            variable.SetValue(!variable.GetValue<bool>());
        } else if (step.operation >= VarOperations::Negation && IsNumber(type)) {
            // Calculate runs before StoreNumber is entered, so an operand that does not convert is
            // caught below as Malformed, while an unfit result is only Refused.
            return StoreNumber(variable, Calculate(step.operation, variable.GetValue<double>(), step.value));
        } else {
            engine::log::Info("Invalid operation for variable type");
            return Outcome::Refused;
        }
        return Outcome::Applied;
    } catch (const ConversionError& error) {
        engine::log::Error("{} on {} failed: {}", NameOf(step.operation), variable.FullPath(), error.what());
        return Outcome::Malformed;
    }
}

}  // namespace

bool SaveManager::JSONAssimilation(std::string_view json) {
    try {
        // The whole text is read before the first operation runs, so a syntax error changes
        // nothing.
        return VariablesAssimilation(engine::FromJsonText<OperationsOnVariables>(json).Variables);
    } catch (const engine::JsonError& error) {
        engine::log::Error("Unreadable variable operations: {}", error.what());
        return false;
    }
}

bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
    bool allApplied = true;
    for (const OperationOnVariable& operation : operations) {
        const auto id = operation.guidVariable();
        if (!id) {
            engine::log::Error("\"{}\" is not the id of a variable", engine::QuotedStart(operation.idVariable));
            return false;
        }
        VariableBase* variable = GetPersistentVariableBase(*id);
        // An unknown variable does not stop the list: when the second of three operations is
        // refused, the third still runs and the answer is false.
        const Outcome outcome = variable ? Apply(*variable, operation) : Outcome::Refused;
        if (outcome == Outcome::Malformed) return false;
        allApplied = allApplied && outcome == Outcome::Applied;
    }
    return allApplied;
}

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& operation) {
    return Apply(variable, operation) == Outcome::Applied;
}

}  // namespace Brasswick::OrvelFramework
