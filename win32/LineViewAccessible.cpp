#include "win32/LineViewAccessible.h"

#include <oleacc.h>

#include <string>

#include "win32/LineRows.h"

namespace tavrin {

namespace {

void SetChild(VARIANT* variant, long child) {
    variant->vt = VT_I4;
    variant->lVal = child;
}

// The IUnknown of an object of ours that implements Interface: counted references, and
// the interface for the ids that Implements accepts.
template <class Interface>
class Counted : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid != IID_IUnknown && !Implements(iid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        this->AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~Counted() = default;
    virtual bool Implements(REFIID iid) const = 0;

private:
    ULONG references_ = 1;
};

}  // namespace

// The list as MSAA asks it. It lives while a tool holds it; once its view is gone
// (Disconnect), every question is answered that it is.
class LineListAccessible final : public Counted<IAccessible> {
public:
    LineListAccessible(HWND window, const LineRows& rows) : window_(window), rows_(&rows) {}

    void Disconnect() {
        rows_ = nullptr;
        if (standard_ != nullptr) standard_->Release();
        standard_ = nullptr;
    }
    const LineRows* Rows() const { return rows_; }

    // IDispatch: no type information; tools call IAccessible itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible. The list is CHILDID_SELF; line row is child row + 1.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        if (rows_ == nullptr) return RPC_E_DISCONNECTED;
        return Standard() != nullptr ? standard_->get_accParent(parent) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr) return E_POINTER;
        if (rows_ == nullptr) return RPC_E_DISCONNECTED;
        *count = rows_->RowCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        if (dispatch == nullptr) return E_POINTER;
        *dispatch = nullptr;
        int row = 0;
        if (const HRESULT known = RowOf(child, row); known != S_OK) return known;
        return row >= 0 ? S_FALSE : E_INVALIDARG;  // a line is no object of its own
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = nullptr;
        int row = 0;
        if (const HRESULT known = RowOf(child, row); known != S_OK) return known;
        std::wstring text;
        if (row >= 0) {
            text = rows_->RowText(row);
        } else {
            text.resize(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1);
            text.resize(static_cast<std::size_t>(GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
        }
        *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return Nothing(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return Nothing(child, text); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override { return Nothing(child, text); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (topic != nullptr) *topic = 0;
        return Nothing(child, file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return Nothing(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Nothing(child, action);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        VariantInit(role);
        int row = 0;
        if (const HRESULT known = RowOf(child, row); known != S_OK) return known;
        SetChild(role, row >= 0 ? ROLE_SYSTEM_LISTITEM : ROLE_SYSTEM_LIST);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        VariantInit(state);
        int row = 0;
        if (const HRESULT known = RowOf(child, row); known != S_OK) return known;
        const bool focused = GetFocus() == window_;
        long bits = 0;
        if (row < 0) {
            bits = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_MULTISELECTABLE | STATE_SYSTEM_EXTSELECTABLE;
            if (focused) bits |= STATE_SYSTEM_FOCUSED;
            if (!IsWindowVisible(window_)) bits |= STATE_SYSTEM_INVISIBLE;
        } else {
            bits = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
            if (rows_->RowSelected(row)) bits |= STATE_SYSTEM_SELECTED;
            if (focused && rows_->FocusRow() == row) bits |= STATE_SYSTEM_FOCUSED;
            RECT client{}, shown{};
            GetClientRect(window_, &client);
            const RECT rect = rows_->RowRect(row);
            if (!IntersectRect(&shown, &client, &rect)) bits |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
        }
        SetChild(state, bits);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        if (child == nullptr) return E_POINTER;
        VariantInit(child);
        if (rows_ == nullptr) return RPC_E_DISCONNECTED;
        if (GetFocus() != window_) return S_FALSE;
        SetChild(child, rows_->FocusRow() + 1);  // CHILDID_SELF where no line has it
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* width, long* height, VARIANT child) override {
        if (x == nullptr || y == nullptr || width == nullptr || height == nullptr) return E_POINTER;
        int row = 0;
        if (const HRESULT known = RowOf(child, row); known != S_OK) return known;
        RECT rect{};
        if (row >= 0)
            rect = rows_->RowRect(row);
        else
            GetClientRect(window_, &rect);
        MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
        *x = rect.left;
        *y = rect.top;
        *width = rect.right - rect.left;
        *height = rect.bottom - rect.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr) return E_POINTER;
        VariantInit(end);
        int row = 0;
        if (const HRESULT known = RowOf(start, row); known != S_OK) return known;
        const int count = rows_->RowCount();
        int to = -1;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD:
            if (row >= 0) return E_INVALIDARG;
            to = count == 0 ? -1 : direction == NAVDIR_FIRSTCHILD ? 0 : count - 1;
            break;
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
            if (row < 0) return Standard() != nullptr ? standard_->accNavigate(direction, start, end) : S_FALSE;
            to = row + 1 < count ? row + 1 : -1;
            break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP:
            if (row < 0) return Standard() != nullptr ? standard_->accNavigate(direction, start, end) : S_FALSE;
            to = row - 1;
            break;
        default:
            if (row < 0) return Standard() != nullptr ? standard_->accNavigate(direction, start, end) : S_FALSE;
            break;
        }
        if (to < 0) return S_FALSE;
        SetChild(end, to + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        if (child == nullptr) return E_POINTER;
        VariantInit(child);
        if (rows_ == nullptr) return RPC_E_DISCONNECTED;
        POINT point{x, y};
        ScreenToClient(window_, &point);
        RECT client{};
        GetClientRect(window_, &client);
        if (!PtInRect(&client, point)) return S_FALSE;
        SetChild(child, rows_->RowAtPoint(point) + 1);  // CHILDID_SELF below the last line
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~LineListAccessible() override { Disconnect(); }
    bool Implements(REFIID iid) const override { return iid == IID_IDispatch || iid == IID_IAccessible; }

    // The row that child names (-1: the list itself): S_OK, or the answer to give.
    HRESULT RowOf(const VARIANT& child, int& row) const {
        if (rows_ == nullptr) return RPC_E_DISCONNECTED;
        if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > rows_->RowCount()) return E_INVALIDARG;
        row = static_cast<int>(child.lVal) - 1;
        return S_OK;
    }
    // The answer for a text nothing here has.
    HRESULT Nothing(const VARIANT& child, BSTR* text) const {
        if (text == nullptr) return E_POINTER;
        *text = nullptr;
        int row = 0;
        const HRESULT known = RowOf(child, row);
        return known != S_OK ? known : S_FALSE;
    }
    // The system's object for the window's client area, which knows its parent and siblings.
    IAccessible* Standard() {
        if (standard_ == nullptr)
            CreateStdAccessibleObject(window_, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard_));
        return standard_;
    }

    HWND window_;
    const LineRows* rows_;
    IAccessible* standard_ = nullptr;
};

namespace {

// The selected lines, found one after the other as they are asked for.
class SelectionEnumerator final : public Counted<IEnumVARIANT> {
public:
    SelectionEnumerator(LineListAccessible* list, int after) : list_(list), after_(after) { list_->AddRef(); }

    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* children, ULONG* fetched) override {
        if (children == nullptr && wanted > 0) return E_POINTER;
        ULONG given = 0;
        for (int row = 0; given < wanted && (row = NextRow()) >= 0; ++given) {
            VariantInit(&children[given]);
            SetChild(&children[given], row + 1);
            after_ = row;
        }
        if (fetched != nullptr) *fetched = given;
        return given == wanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        ULONG skipped = 0;
        for (int row = 0; skipped < count && (row = NextRow()) >= 0; ++skipped) after_ = row;
        return skipped == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        after_ = -1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
        if (copy == nullptr) return E_POINTER;
        *copy = new SelectionEnumerator(list_, after_);
        return S_OK;
    }

private:
    ~SelectionEnumerator() override { list_->Release(); }
    bool Implements(REFIID iid) const override { return iid == IID_IEnumVARIANT; }
    int NextRow() const { return list_->Rows() != nullptr ? list_->Rows()->NextSelectedRow(after_) : -1; }

    LineListAccessible* list_;
    int after_;  // the last row given
};

}  // namespace

HRESULT LineListAccessible::get_accSelection(VARIANT* children) {
    if (children == nullptr) return E_POINTER;
    VariantInit(children);
    if (rows_ == nullptr) return RPC_E_DISCONNECTED;
    const int count = rows_->SelectedCount();
    if (count == 0) return S_FALSE;
    if (count == 1) {
        SetChild(children, rows_->NextSelectedRow(-1) + 1);
        return S_OK;
    }
    children->vt = VT_UNKNOWN;
    children->punkVal = new SelectionEnumerator(this, -1);
    return S_OK;
}

LineViewAccessible::LineViewAccessible(HWND window, const LineRows& rows) : window_(window), rows_(rows) {}

LineViewAccessible::~LineViewAccessible() {
    if (object_ != nullptr) {
        object_->Disconnect();
        CoDisconnectObject(object_, 0);  // the tools' proxies let go of it
        object_->Release();
    }
    if (comStarted_) CoUninitialize();
}

LRESULT LineViewAccessible::OnGetObject(WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return 0;
    // The object is handed to other processes through COM.
    if (!comStarted_) comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (object_ == nullptr) object_ = new LineListAccessible(window_, rows_);
    return LresultFromObject(IID_IAccessible, wParam, object_);
}

void LineViewAccessible::NotifyFocus() {
    const int row = rows_.FocusRow();
    notifiedFocus_ = row;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, row + 1);
}

void LineViewAccessible::OnFocus() { NotifyFocus(); }

void LineViewAccessible::OnRowsChanged(bool structure) {
    if (structure) NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
    const int focus = rows_.FocusRow();
    // One line selected where the focus is: the selection went to it; otherwise it
    // changed within the list.
    if (rows_.SelectedCount() == 1 && focus >= 0 && rows_.RowSelected(focus))
        NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, focus + 1);
    else
        NotifyWinEvent(EVENT_OBJECT_SELECTIONWITHIN, window_, OBJID_CLIENT, CHILDID_SELF);
    if (GetFocus() == window_ && (structure || focus != notifiedFocus_)) NotifyFocus();
}

}  // namespace tavrin
