// The two descriptions of the window, the Qt Designer form (app/qt/unit1.ui)
// and the Windows dialog resource (app/win32/riemann-series.rc), must
// describe the same window: caption, outer place and size, and every
// control's name, kind, position, size, text and tab order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Both readers reduce their format to this form, so controls from the two sources can be compared
// field by field. Numbers are kept exactly as written, with no conversion of units.
struct Control {
    std::string name;
    std::string kind;  // label, edit or button
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
    bool operator==(const Control&) const = default;
};

// The tests compare two of these, one from each reader. A missing dialog header leaves the place
// and size at 0, while a missing designer number becomes -1.
struct FormDescription {
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<Control> controls;  // in the order the description lists them
    std::vector<std::string> tabOrder;
};

// A file that can't be opened gives an empty string rather than an error, so callers notice it
// only by what they fail to find in the text.
std::string ReadSource(const std::string& relativePath) {
    std::ifstream in(std::string(RIEMANN_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes the first match anywhere in the text, so callers must pass text in which the wanted
// element comes first. "<x>-5</x>" gives -5; an absent tag gives -1.
int FirstNumberOf(const std::string& text, const char* tag) {
    std::smatch match;
    const std::regex pattern(std::string("<") + tag + ">(-?\\d+)</" + tag + ">");
    return std::regex_search(text, match, pattern) ? std::stoi(match[1]) : -1;
}

// "&amp;" is decoded last so that its result isn't decoded again: "&amp;lt;" becomes "&lt;" and
// not "<".
std::string XmlText(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        // Each replacement is one character long, so at + 1 resumes just behind it.
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), character);
        }
    }
    return text;
}

FormDescription ReadDesignerForm(const std::string& ui) {
    FormDescription form;
    std::smatch match;
    if (std::regex_search(ui, match, std::regex(R"re(name="windowTitle">\s*<string>([^<]*)</string>)re"))) {
        form.caption = XmlText(match[1]);
    }
    // Searching the whole text finds the window's own geometry only while it stands before that of
    // the first control.
    form.x = FirstNumberOf(ui, "x");
    form.y = FirstNumberOf(ui, "y");
    form.width = FirstNumberOf(ui, "width");
    form.height = FirstNumberOf(ui, "height");

    const std::map<std::string, std::string> kinds = {
        {"QLabel", "label"}, {"QLineEdit", "edit"}, {"QPushButton", "button"}};
    const std::regex widget(R"re(<widget class="(\w+)" name="(\w+)">)re");
    for (auto it = std::sregex_iterator(ui.begin(), ui.end(), widget); it != std::sregex_iterator(); ++it) {
        const auto kind = kinds.find((*it)[1]);
        // Widgets of other classes, such as containers, are passed over and not reported.
        if (kind == kinds.end()) continue;
        // Cutting at the first closing tag keeps the searches below from reaching the next
        // control's numbers. This relies on these controls having no child widgets.
        const std::string body = ui.substr(it->position(), ui.find("</widget>", it->position()) - it->position());
        Control control;
        control.name = (*it)[2];
        control.kind = kind->second;
        control.x = FirstNumberOf(body, "x");
        control.y = FirstNumberOf(body, "y");
        control.width = FirstNumberOf(body, "width");
        control.height = FirstNumberOf(body, "height");
        if (std::regex_search(body, match, std::regex(R"re(name="text">\s*<string>([^<]*)</string>)re"))) {
            control.text = XmlText(match[1]);
        }
        form.controls.push_back(control);
    }
    const std::regex tabstop(R"re(<tabstop>(\w+)</tabstop>)re");
    for (auto it = std::sregex_iterator(ui.begin(), ui.end(), tabstop); it != std::sregex_iterator(); ++it) {
        form.tabOrder.push_back((*it)[1]);
    }
    return form;
}

FormDescription ReadDialogResource(const std::string& rc) {
    FormDescription form;
    std::smatch match;
    if (std::regex_search(rc, match, std::regex(R"re(DIALOGEX\s+(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+))re"))) {
        form.x = std::stoi(match[1]);
        form.y = std::stoi(match[2]);
        form.width = std::stoi(match[3]);
        form.height = std::stoi(match[4]);
    }
    if (std::regex_search(rc, match, std::regex(R"re(\nCAPTION\s+"([^"]*)")re"))) form.caption = match[1];

    const std::map<std::string, std::string> kinds = {{"STATIC", "label"}, {"EDIT", "edit"}, {"BUTTON", "button"}};
    // The groups are text, name without IDC_, window class, styles, then x, y, width and height.
    // For example, CONTROL "Go", IDC_Button1, "BUTTON", WS_TABSTOP, 10, 20, 75, 25 gives the
    // button Button1 at 10, 20. The styles may span lines but can't contain a comma.
    const std::regex control(
        R"re(CONTROL\s+"([^"]*)"\s*,\s*IDC_(\w+)\s*,\s*"(\w+)"\s*,\s*([^,]+),\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+))re");
    for (auto it = std::sregex_iterator(rc.begin(), rc.end(), control); it != std::sregex_iterator(); ++it) {
        const auto kind = kinds.find((*it)[3]);
        Control c;
        c.name = (*it)[2];
        // An unmapped class is kept under a kind the designer reader never produces, so the
        // comparison fails and shows its name.
        c.kind = kind != kinds.end() ? kind->second : "unknown " + (*it)[3].str();
        c.x = std::stoi((*it)[5]);
        c.y = std::stoi((*it)[6]);
        c.width = std::stoi((*it)[7]);
        c.height = std::stoi((*it)[8]);
        c.text = (*it)[1];
        form.controls.push_back(c);
        // The dialog manager's tab order is the order of the controls that
        // are tab stops.
        if ((*it)[4].str().find("WS_TABSTOP") != std::string::npos) form.tabOrder.push_back(c.name);
    }
    return form;
}

class FormDescriptions : public ::testing::Test {
protected:
    void SetUp() override {
        designer_ = ReadDesignerForm(ReadSource("app/qt/unit1.ui"));
        dialog_ = ReadDialogResource(ReadSource("app/win32/riemann-series.rc"));
        // Without this check two unreadable files would give two empty control lists, which agree.
        // A fatal failure here also keeps the test body from running.
        ASSERT_EQ(designer_.controls.size(), 6u) << "app/qt/unit1.ui was not read";
    }

    FormDescription designer_;
    FormDescription dialog_;
};

TEST_F(FormDescriptions, AgreeOnTheWindow) {
    EXPECT_EQ(dialog_.caption, designer_.caption);
    // rfind from position 0 tests for a prefix, so two captions that are both missing fail here
    // although they are equal.
    EXPECT_EQ(designer_.caption.rfind("Riemann series theorem ", 0), 0u);
    const struct {
        const char* setting;
        int designer;
        int dialog;
    } settings[] = {{"left", designer_.x, dialog_.x},
                    {"top", designer_.y, dialog_.y},
                    {"width", designer_.width, dialog_.width},
                    {"height", designer_.height, dialog_.height}};
    for (const auto& s : settings) EXPECT_EQ(s.dialog, s.designer) << s.setting;
}

TEST_F(FormDescriptions, AgreeOnEveryControlInTheSameOrder) {
    // Must be fatal, because the loop indexes both lists by the designer's count.
    ASSERT_EQ(dialog_.controls.size(), designer_.controls.size());
    for (std::size_t i = 0; i < designer_.controls.size(); ++i) {
        const Control& d = designer_.controls[i];
        const Control& r = dialog_.controls[i];
        SCOPED_TRACE(d.name);
        EXPECT_EQ(r.name, d.name);
        EXPECT_EQ(r.kind, d.kind);
        EXPECT_EQ(r.x, d.x);
        EXPECT_EQ(r.y, d.y);
        EXPECT_EQ(r.width, d.width);
        EXPECT_EQ(r.height, d.height);
        EXPECT_EQ(r.text, d.text);
    }
}

TEST_F(FormDescriptions, AgreeOnTheTabOrder) {
    EXPECT_EQ(dialog_.tabOrder, designer_.tabOrder);
    // Pins the order itself, since the first check would also pass if both lists were empty or had
    // changed alike.
    EXPECT_EQ(designer_.tabOrder, (std::vector<std::string>{"tr", "Button1", "tepsilon", "Button2"}));
}

TEST_F(FormDescriptions, EveryDialogControlHasAnIdentifier) {
    const std::string header = ReadSource("app/win32/resource.h");
    for (const Control& control : dialog_.controls) {
        // The trailing space makes the whole name match: IDC_tr isn't satisfied by a longer
        // identifier that begins the same way.
        EXPECT_NE(header.find("#define IDC_" + control.name + " "), std::string::npos) << control.name;
    }
}

}  // namespace
