/*
 * Builds the row of one cheat and invokes the cheat with the values typed into it. Initialize adds
 * the inputs in the order of the method's parameters, and OnSave collects the arguments in that
 * same order. Opening the row resets the inputs, and so does an invocation that was not refused.
 */
#include "framework/cheats/popup/methods/method_ui_element.h"

#include "framework/cheats/registry/cheat_method_invoker.h"

using namespace OrvelFramework::Cheats;

void MethodUIElement::OnCreate() {
    FoldingRow::OnCreate();
    Apply->onClick.Subscribe(*this, &MethodUIElement::OnSave);
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
    cheat = method;
    GetNode().SetName(method.methodName);
    title->SetText(method.methodName);
    description->SetText(method.methodDescription);
    for (const CheatMethodInfo::ParameterInfo& parameter : method.parameters) {
        const auto input = parameterTemplate.Instantiate<ParameterUIElement>(*MethodsContainer);
        // The count includes the new input: with four children it moves to index 2, and the fixed
        // last child stays at index 3.
        input->GetNode().SetSiblingIndex(MethodsContainer->ChildCount() - 2);
        input->Initialize(parameter.type, parameter.name);
        Parameters.push_back(input);
    }
}

void MethodUIElement::OpenOption() {
    FoldingRow::OpenOption();
    OnCancel();
}

void MethodUIElement::OnSave() {
    std::vector<CheatValue> arguments;
    for (const Ref<ParameterUIElement> input : Parameters) {
        const std::optional<CheatValue> value = input->GetObjectValue();
        // The first invalid value ends the attempt before the cheat is invoked, and the inputs
        // keep what was typed.
        if (!value) {
            const std::string complaint = "Invalid " + input->title->Text();
            engine::log::Warning("{}: {}", cheat.methodName, complaint);
            return onResult.Raise(complaint);
        }
        arguments.push_back(*value);
    }
    if (CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, arguments)).Refused()) return;
    OnCancel();
    onResult.Raise(cheat.methodName + " invoked");
}

void MethodUIElement::OnCancel() {
    for (const Ref<ParameterUIElement> input : Parameters) input->ResetValues();
}
