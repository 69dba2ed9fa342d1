// SPDX-License-Identifier: MIT
// A small UI Automation client, reading a program as a Windows screen reader does. It prints the
// tree of the window that has the focus, one element a line, indented four spaces a level:
//
//     window " Программа расшифровки цветовой маркеровки резисторов"
//         group "Полосы резистора"
//             radio button "Полоса 1: Голубой"
//
// then "listening", then a line "focus radio button "Полоса 2: Красный"" for every focus change
// in that window, until its standard input ends. tests/windows/uia.sh runs it beside the program
// and checks what it prints. Text is written as UTF-8.
//
// It uses UI Automation's C client API, which Wine 10 implements across processes, resolved at
// run time: exits with 77 where the Wine it runs under lacks it (Wine 8 has no UI Automation
// events and no notifications), 1 on an error.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace
{

constexpr int kSkipped = 77;
constexpr int kWindowSeconds = 30;
// Bounds on the walk, in case a provider's navigation runs in a circle.
constexpr int kMaxDepth = 10;
constexpr int kMaxChildren = 100;

struct Api {
    decltype(&UiaNodeFromHandle) nodeFromHandle;
    decltype(&UiaNavigate) navigate;
    decltype(&UiaGetPropertyValue) getPropertyValue;
    decltype(&UiaHUiaNodeFromVariant) nodeFromVariant;
    decltype(&UiaNodeRelease) nodeRelease;
    decltype(&UiaAddEvent) addEvent;
    decltype(&UiaRemoveEvent) removeEvent;
} api;

template <typename Function> bool resolve(HMODULE dll, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
    if (!function)
        std::fprintf(stderr, "uiautomationcore has no %s\n", name);
    return function != nullptr;
}

bool resolveApi()
{
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    return core && resolve(core, "UiaNodeFromHandle", api.nodeFromHandle) &&
           resolve(core, "UiaNavigate", api.navigate) &&
           resolve(core, "UiaGetPropertyValue", api.getPropertyValue) &&
           resolve(core, "UiaHUiaNodeFromVariant", api.nodeFromVariant) &&
           resolve(core, "UiaNodeRelease", api.nodeRelease) &&
           resolve(core, "UiaAddEvent", api.addEvent) &&
           resolve(core, "UiaRemoveEvent", api.removeEvent) &&
           // Not called here: the program calls it, and Wine logs what it is given.
           GetProcAddress(core, "UiaRaiseNotificationEvent");
}

const char* wineVersion()
{
    using Version = const char* (*)();
    const auto version = reinterpret_cast<Version>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version")));
    return version ? version() : "none";
}

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string utf8(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating null
    return bytes;
}

std::string controlType(int id)
{
    switch (id) {
    case UIA_WindowControlTypeId:
        return "window";
    case UIA_PaneControlTypeId:
        return "pane";
    case UIA_GroupControlTypeId:
        return "group";
    case UIA_RadioButtonControlTypeId:
        return "radio button";
    case UIA_ButtonControlTypeId:
        return "button";
    case UIA_TextControlTypeId:
        return "text";
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_ImageControlTypeId:
        return "image";
    case UIA_CustomControlTypeId:
        return "custom";
    default:
        return "control type " + std::to_string(id);
    }
}

// "radio button "Полоса 1: Голубой"", from the values of the two properties.
std::string describe(const VARIANT& type, const VARIANT& name)
{
    return (V_VT(&type) == VT_I4 ? controlType(V_I4(&type)) : std::string("no control type")) +
           " \"" + (V_VT(&name) == VT_BSTR ? utf8(V_BSTR(&name)) : std::string()) + "\"";
}

std::string describe(HUIANODE node)
{
    VARIANT type, name;
    VariantInit(&type);
    VariantInit(&name);
    api.getPropertyValue(node, UIA_ControlTypePropertyId, &type);
    api.getPropertyValue(node, UIA_NamePropertyId, &name);
    const std::string text = describe(type, name);
    VariantClear(&type);
    VariantClear(&name);
    return text;
}

// Every element, the raw tree.
UiaCondition all{ConditionType_True};

// A request for the properties of the element alone (the one scope Wine serves).
UiaCacheRequest requestFor(PROPERTYID* properties = nullptr, int count = 0)
{
    UiaCacheRequest request{};
    request.pViewCondition = &all;
    request.Scope = TreeScope_Element;
    request.pProperties = properties;
    request.cProperties = count;
    request.automationElementMode = AutomationElementMode_Full;
    return request;
}

// The node a navigation leads to in the raw tree, or null.
HUIANODE navigate(HUIANODE from, NavigateDirection direction)
{
    UiaCacheRequest request = requestFor();
    SAFEARRAY* found = nullptr;
    BSTR structure = nullptr;
    HUIANODE node = nullptr;
    if (SUCCEEDED(api.navigate(from, direction, &all, &request, &found, &structure)) && found) {
        LONG at[2] = {0, 0};
        VARIANT element;
        VariantInit(&element);
        if (SUCCEEDED(SafeArrayGetElement(found, at, &element)))
            api.nodeFromVariant(&element, &node);
        VariantClear(&element);
        SafeArrayDestroy(found);
    }
    SysFreeString(structure);
    return node;
}

void printTree(HUIANODE node, int depth)
{
    print(std::string(static_cast<std::size_t>(depth) * 4, ' ') + describe(node));
    if (depth == kMaxDepth)
        return;
    HUIANODE child = navigate(node, NavigateDirection_FirstChild);
    for (int count = 0; child && count < kMaxChildren; ++count) {
        printTree(child, depth + 1);
        HUIANODE next = navigate(child, NavigateDirection_NextSibling);
        api.nodeRelease(child);
        child = next;
    }
    if (child)
        api.nodeRelease(child);
}

// Called on UI Automation's event thread with the focused element and the properties asked
// for: its control type and its name.
void WINAPI onFocusChanged(UiaEventArgs*, SAFEARRAY* data, BSTR)
{
    VARIANT values[2];
    for (LONG i = 0; i < 2; ++i) {
        LONG at[2] = {0, 1 + i};
        VariantInit(&values[i]);
        SafeArrayGetElement(data, at, &values[i]);
    }
    print("focus " + describe(values[0], values[1]));
    VariantClear(&values[0]);
    VariantClear(&values[1]);
}

// The window with the focus, once it is another program's.
HWND foregroundWindow()
{
    for (int tries = 0; tries < kWindowSeconds * 10; ++tries) {
        HWND window = GetForegroundWindow();
        DWORD process = 0;
        if (window && GetWindowThreadProcessId(window, &process) &&
            process != GetCurrentProcessId())
            return window;
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY); // UTF-8 as it is, no carriage returns

    if (!resolveApi()) {
        print(std::string("Wine ") + wineVersion() +
              " lacks UI Automation's client API or notifications");
        return kSkipped;
    }
    print(std::string("Wine ") + wineVersion());

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND window = foregroundWindow();
    HUIANODE root = nullptr;
    if (!window || FAILED(api.nodeFromHandle(window, &root))) {
        std::fprintf(stderr, "no UI Automation element for the window with the focus\n");
        return 1;
    }
    printTree(root, 0);

    PROPERTYID properties[] = {UIA_ControlTypePropertyId, UIA_NamePropertyId};
    UiaCacheRequest request = requestFor(properties, 2);
    HUIAEVENT focusEvents = nullptr;
    const HRESULT added = api.addEvent(root, UIA_AutomationFocusChangedEventId, onFocusChanged,
                                       TreeScope_Subtree, nullptr, 0, &request, &focusEvents);
    if (added == E_NOTIMPL) {
        print(std::string("Wine ") + wineVersion() + " has no UI Automation events");
        return kSkipped;
    }
    if (FAILED(added)) {
        std::fprintf(stderr, "UiaAddEvent failed: 0x%08lx\n", static_cast<unsigned long>(added));
        return 1;
    }
    print("listening");

    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    api.removeEvent(focusEvents);
    api.nodeRelease(root);
    CoUninitialize();
    return 0;
}
