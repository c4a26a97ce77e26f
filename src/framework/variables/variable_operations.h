/*
 * Describes changes to variables as plain data: a variable's id, an operation and an operand, the
 * latter kept as text, with a list to group several. Nothing is computed here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/variables/guid.h"

namespace Brasswick::OrvelFramework {

enum class VarOperations {
    // Starting at -1 makes Assign 0 and Floor 8.
    Reset = -1,
    Assign,
    Negation,
    Addition,
    Subtraction,
    Multiplication,
    Division,
    Modulus,
    Exponentiation,
    Floor,  // Despite its name, the root whose degree is the operand.
};

struct OperationOnVariable {
    // Empty when the id text does not parse.
    std::optional<Guid> guidVariable() const { return Guid::Parse(idVariable); }

    std::string idVariable;
    std::string value;  // The operand.
    VarOperations operation = VarOperations::Assign;
    ENGINE_FIELDS(idVariable, value, operation)
};

struct OperationsOnVariables {
    std::vector<OperationOnVariable> Variables;
    ENGINE_FIELDS(Variables)
};

}  // namespace Brasswick::OrvelFramework
