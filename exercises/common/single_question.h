// What the single-question exercises share: an instance bound to its screen's handler name
// and to one answer-cycle variant, and small helpers for writing tiles and texts.
#pragma once

#include <initializer_list>
#include <string>

#include "exercises/common/answer_cycle.h"
#include "exercises/common/answers.h"
#include "shell/app_root.h"

namespace tapsums {

class SingleQuestion : public Exercise {
protected:
    // The answer handler is the instance name with "numberclick"; it asks the next
    // question with this instance's own generator.
    SingleQuestion(AppRoot& root, const ScreenRow& row, CycleVariant v)
        : SingleQuestion(root, v, row.instance + "numberclick") {}
    // An instance whose handler bears another name.
    SingleQuestion(AppRoot& root, CycleVariant v, std::string handler_name)
        : root_(root), cycle_(root, v, std::move(handler_name), [this] { generate(); }) {}

    // A whole number as its plain decimal digits (a minus sign where negative).
    static std::string digits(double v) { return shortest_decimal(v); }
    void write(const std::string& element, const std::string& text) { root_.placed(element).set_label_text(text); }
    void write(const std::string& element, const Bilingual& text) { write(element, text.in(root_.taal)); }
    // Sets numbers1 to these placed tiles, in this order.
    void list_tiles(std::initializer_list<const char*> names) {
        root_.numbers1.clear();
        for (const char* n : names) root_.numbers1.push_back(root_.placed(n).handle());
    }

    AppRoot& root_;
    AnswerCycle cycle_;
};

}  // namespace tapsums
