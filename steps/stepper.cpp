#include "stepper.h"

#include "workbench.h"

Stepper::Stepper(std::int32_t searched) : size_(Dimension), searched_(searched) {}

Step Stepper::StepAt(std::int32_t position) const {
    Step step;
    step.position = position;
    step.value = TestArray[static_cast<std::size_t>(position)];
    step.equal = step.value == searched_;
    if (step.equal) {
        step.line = PseudocodeLine::AnswerYes;
    } else if (position == size_ - 1) {
        step.line = PseudocodeLine::AnswerNo;
    }
    return step;
}

std::optional<Step> Stepper::Current() const {
    if (taken_ == 0) return std::nullopt;
    return StepAt(taken_ - 1);
}

bool Stepper::Finished() const {
    const auto step = Current();
    return step && step->line != PseudocodeLine::Compare;
}

bool Stepper::Found() const {
    const auto step = Current();
    return step && step->equal;
}

PseudocodeLine Stepper::Line() const {
    const auto step = Current();
    return step ? step->line : PseudocodeLine::Loop;
}

CellState Stepper::StateOf(std::int32_t position) const {
    if (position >= taken_) return CellState::Plain;
    if (position < taken_ - 1) return CellState::Done;
    if (Found()) return CellState::Found;
    return Finished() ? CellState::Done : CellState::Compared;
}

bool Stepper::Forward() {
    if (Finished()) return false;
    ++taken_;
    return true;
}

bool Stepper::Back() {
    if (taken_ == 0) return false;
    --taken_;
    return true;
}
