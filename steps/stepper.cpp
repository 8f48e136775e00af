#include "stepper.h"

#include <algorithm>

#include "pseudocode.h"
#include "search_trace.h"
#include "values_in_use.h"

namespace {

PseudocodeLine LineOf(SearchAlgorithm a, Outcome outcome) {
    if (a == SearchAlgorithm::Linear)
        return outcome == Outcome::Equal ? PseudocodeLine::AnswerYes : PseudocodeLine::Compare;
    switch (outcome) {
        case Outcome::Equal:
            return PseudocodeLine::Found;
        case Outcome::Smaller:
            return PseudocodeLine::GoRight;
        case Outcome::Larger:
            break;
    }
    return PseudocodeLine::GoLeft;
}

PseudocodeLine LoopHead(SearchAlgorithm a) {
    return a == SearchAlgorithm::Binary ? PseudocodeLine::While : PseudocodeLine::Loop;
}

PseudocodeLine NoLine(SearchAlgorithm a) {
    return a == SearchAlgorithm::Binary ? PseudocodeLine::NotFound : PseudocodeLine::AnswerNo;
}

Step StepOf(SearchAlgorithm a, const Probe& probe) {
    Step step;
    step.position = probe.position;
    step.value = probe.value;
    step.equal = probe.outcome == Outcome::Equal;
    step.outcome = probe.outcome;
    step.open = probe.before;
    step.after = probe.after;
    step.line = LineOf(a, probe.outcome);
    if (!step.equal) step.next = probe.after.Empty() ? NoLine(a) : LoopHead(a);
    return step;
}

}  // namespace

Stepper::Stepper(std::int32_t searched, SearchAlgorithm a)
    : algorithm_(a), size_(Dimension), searched_(searched) {
    const SearchTrace search = TraceSearch(a, ValuesInUse(), searched);
    auto trace = std::make_shared<Trace>();
    trace->comparedAt.assign(static_cast<std::size_t>(size_), -1);
    for (const Probe& probe : search.probes) {
        trace->comparedAt[static_cast<std::size_t>(probe.position)] =
            static_cast<std::int32_t>(trace->steps.size());
        trace->steps.push_back(StepOf(a, probe));
    }
    // An empty array, as before the first fill, has no steps at all.
    if (!search.found && !trace->steps.empty()) {
        Step answer = trace->steps.back();
        answer.line = NoLine(a);
        answer.next.reset();
        answer.open = answer.after;
        trace->steps.push_back(answer);
    }
    trace_ = std::move(trace);
}

std::int32_t Stepper::Taken() const { return Finished() && !Found() ? taken_ - 1 : taken_; }

std::optional<Step> Stepper::Current() const {
    if (taken_ == 0) return std::nullopt;
    return trace_->steps[static_cast<std::size_t>(taken_ - 1)];
}

bool Stepper::Finished() const { return taken_ > 0 && IsAnswer(Current()->line); }

bool Stepper::Found() const { return taken_ > 0 && Current()->equal; }

PseudocodeLine Stepper::Line() const {
    return taken_ > 0 ? Current()->line : StartLine(algorithm_);
}

std::optional<PseudocodeLine> Stepper::Next() const {
    return taken_ > 0 ? Current()->next : std::nullopt;
}

Range Stepper::Open() const { return taken_ > 0 ? Current()->open : Range{0, size_ - 1}; }

CellState Stepper::StateOf(std::int32_t position) const {
    if (taken_ == 0) return CellState::Plain;
    const Step& step = trace_->steps[static_cast<std::size_t>(taken_ - 1)];
    const std::int32_t comparedAt = trace_->comparedAt[static_cast<std::size_t>(position)];
    if (position == step.position && comparedAt == taken_ - 1) {
        return step.equal ? CellState::Found : CellState::Compared;
    }
    if (comparedAt >= 0 && comparedAt < taken_) return CellState::Done;
    return step.open.Holds(position) ? CellState::Plain : CellState::Excluded;
}

bool Stepper::Forward() {
    if (taken_ == StepCount()) return false;
    ++taken_;
    return true;
}

bool Stepper::Back() {
    if (taken_ == 0) return false;
    --taken_;
    return true;
}

void Stepper::GoTo(std::int32_t steps) { taken_ = std::clamp(steps, 0, StepCount()); }
