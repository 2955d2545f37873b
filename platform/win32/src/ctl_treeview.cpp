// The "SysTreeView32" class: items in a tree (HTREEITEM handles that stay valid until the item
// is deleted), insertion first, last, sorted or after a sibling, navigation with the TVGN_*
// codes (visible items are those whose ancestors are all expanded), the caret selection with
// TVN_SELCHANGING (which may refuse it) and TVN_SELCHANGED, expanding and collapsing with
// TVN_ITEMEXPANDING (which may refuse it) and TVN_ITEMEXPANDED, text callbacks
// (TVN_GETDISPINFO), sorting, deletion with TVN_DELETEITEM, rectangles and hit tests. Rows are
// 16 pixels high and indented by 19 pixels a level.

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

constexpr int kItemHeight = 16;
constexpr int kIndent = 19;

struct Node {
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::string text;
  bool callback = false;
  int image = 0;
  int selectedImage = 0;
  int cChildren = 0;  // TVIF_CHILDREN as given (I_CHILDRENCALLBACK too)
  bool childrenGiven = false;
  UINT state = 0;
  LPARAM param = 0;
  int integral = 1;
};

struct TreeState {
  Node root;  // hidden: its children are the top-level items
  std::unordered_map<Node*, std::unique_ptr<Node>> owned;  // every live item, by handle
  Node* caret = nullptr;
  Node* dropHilite = nullptr;
  Node* firstVisible = nullptr;
  HIMAGELIST images[3] = {};
  int itemHeight = kItemHeight;
  int indent = kIndent;
  HFONT font = nullptr;
  COLORREF bk = CLR_NONE, text = CLR_NONE;
};

HTREEITEM Handle(Node* n) { return reinterpret_cast<HTREEITEM>(n); }

// A handle is only trusted when it is one of this tree's live items.
Node* NodeOf(TreeState* s, HTREEITEM h) {
  if (!h || h == TVI_ROOT) return nullptr;
  auto it = s->owned.find(reinterpret_cast<Node*>(h));
  return it == s->owned.end() ? nullptr : it->second.get();
}

bool Expanded(const Node* n) { return (n->state & TVIS_EXPANDED) != 0; }

bool IsVisible(TreeState* s, Node* n) {
  for (Node* p = n->parent; p && p != &s->root; p = p->parent)
    if (!Expanded(p)) return false;
  return true;
}

void Visible(TreeState* s, Node* from, std::vector<Node*>* out) {
  for (Node* c : from->children) {
    out->push_back(c);
    if (Expanded(c)) Visible(s, c, out);
  }
}

std::vector<Node*> VisibleList(TreeState* s) {
  std::vector<Node*> v;
  Visible(s, &s->root, &v);
  return v;
}

int IndexIn(const std::vector<Node*>& v, Node* n) {
  auto it = std::find(v.begin(), v.end(), n);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

int Depth(const Node* n) {
  int d = 0;
  for (const Node* p = n->parent; p && p->parent; p = p->parent) ++d;
  return d;
}

std::string TextOf(HWND hwnd, Node* n) {
  if (!n->callback) return n->text;
  char buffer[1024] = {};
  NMTVDISPINFOA di{};
  di.item.mask = TVIF_TEXT;
  di.item.hItem = Handle(n);
  di.item.pszText = buffer;
  di.item.cchTextMax = sizeof buffer;
  di.item.lParam = n->param;
  NotifyParent(hwnd, &di.hdr, TVN_GETDISPINFOA);
  const char* got = (di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACKA) ? di.item.pszText : "";
  return std::string(got, strnlen(got, sizeof buffer));
}

void FillItem(const Node* n, TVITEMA* it, UINT mask) {
  it->mask = mask;
  it->hItem = Handle(const_cast<Node*>(n));
  it->state = n->state;
  it->stateMask = 0xFFFF;
  it->lParam = n->param;
  it->iImage = n->image;
  it->iSelectedImage = n->selectedImage;
  it->cChildren = n->childrenGiven ? n->cChildren : static_cast<int>(!n->children.empty());
}

LRESULT NotifyTree(HWND hwnd, UINT code, UINT action, const Node* oldNode, const Node* newNode) {
  NMTREEVIEWA nm{};
  nm.action = action;
  if (oldNode) FillItem(oldNode, &nm.itemOld, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
  if (newNode) FillItem(newNode, &nm.itemNew, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
  return NotifyParent(hwnd, &nm.hdr, code);
}

bool Select(HWND hwnd, TreeState* s, Node* n, UINT action) {
  if (n == s->caret) return true;
  Node* old = s->caret;
  if (NotifyTree(hwnd, TVN_SELCHANGINGA, action, old, n)) return false;
  if (!IsWindow(hwnd)) return false;
  if (old) old->state &= ~TVIS_SELECTED;
  s->caret = n;
  if (n) {
    n->state |= TVIS_SELECTED;
    // The new caret becomes visible: its parents open.
    for (Node* p = n->parent; p && p != &s->root; p = p->parent) p->state |= TVIS_EXPANDED;
  }
  NotifyTree(hwnd, TVN_SELCHANGEDA, action, old, n);
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

bool Expand(HWND hwnd, TreeState* s, Node* n, UINT code) {
  if (!n) return false;
  UINT how = code & 3;
  bool open = Expanded(n);
  bool want = how == TVE_EXPAND ? true : how == TVE_COLLAPSE ? false : !open;
  if (want == open) return true;
  bool hasChildren = !n->children.empty() || (n->childrenGiven && n->cChildren != 0);
  if (want && !hasChildren) return false;
  if (NotifyTree(hwnd, TVN_ITEMEXPANDINGA, want ? TVE_EXPAND : TVE_COLLAPSE, nullptr, n)) return false;
  if (!IsWindow(hwnd)) return false;
  if (want) n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else n->state &= ~TVIS_EXPANDED;
  NotifyTree(hwnd, TVN_ITEMEXPANDEDA, want ? TVE_EXPAND : TVE_COLLAPSE, nullptr, n);
  // A collapsed branch cannot hold the caret: it moves to the collapsed item.
  if (!want && s->caret && !IsVisible(s, s->caret)) Select(hwnd, s, n, TVC_UNKNOWN);
  if ((code & TVE_COLLAPSERESET) && !want) n->state &= ~TVIS_EXPANDEDONCE;
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

void DeleteNode(HWND hwnd, TreeState* s, Node* n) {
  while (!n->children.empty()) DeleteNode(hwnd, s, n->children.back());
  NotifyTree(hwnd, TVN_DELETEITEMA, 0, n, nullptr);
  if (s->caret == n) s->caret = nullptr;
  if (s->dropHilite == n) s->dropHilite = nullptr;
  if (s->firstVisible == n) s->firstVisible = nullptr;
  auto& sib = n->parent->children;
  sib.erase(std::remove(sib.begin(), sib.end(), n), sib.end());
  s->owned.erase(n);
}

bool Within(const Node* n, const Node* root) {
  for (; n; n = n->parent)
    if (n == root) return true;
  return false;
}

// Deletes an item with its branch. A caret inside the branch moves to the branch's next
// sibling, else its previous one, else its parent, as a person sees the tree.
void DeleteBranch(HWND hwnd, TreeState* s, Node* n) {
  Node* to = nullptr;
  Node* old = s->caret;
  bool moves = old && Within(old, n);
  if (moves) {
    Node* p = n->parent;
    auto& sib = p->children;
    int at = IndexIn(sib, n);
    to = at + 1 < static_cast<int>(sib.size()) ? sib[at + 1] : at > 0 ? sib[at - 1] : (p == &s->root ? nullptr : p);
  }
  DeleteNode(hwnd, s, n);
  if (moves && to && IsWindow(hwnd)) {
    to->state |= TVIS_SELECTED;
    s->caret = to;
    NotifyTree(hwnd, TVN_SELCHANGEDA, TVC_UNKNOWN, nullptr, to);
  }
}

void ApplyItem(Node* n, const TVITEMA& in) {
  if (in.mask & TVIF_TEXT) {
    n->callback = in.pszText == LPSTR_TEXTCALLBACKA;
    n->text = (!n->callback && in.pszText) ? in.pszText : "";
  }
  if (in.mask & TVIF_IMAGE) n->image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) n->selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_PARAM) n->param = in.lParam;
  if (in.mask & TVIF_CHILDREN) {
    n->cChildren = in.cChildren;
    n->childrenGiven = true;
  }
  if (in.mask & TVIF_STATE) {
    UINT keep = TVIS_SELECTED;  // the caret is moved by selecting, not by the state
    UINT mask = in.stateMask & ~keep;
    n->state = (n->state & ~mask) | (in.state & mask);
  }
}

HTREEITEM Insert(HWND hwnd, TreeState* s, const TVINSERTSTRUCTA& ins) {
  Node* parent = (ins.hParent == TVI_ROOT || !ins.hParent) ? &s->root : NodeOf(s, ins.hParent);
  if (!parent) return nullptr;
  auto owned = std::make_unique<Node>();
  Node* n = owned.get();
  n->parent = parent;
  ApplyItem(n, ins.item);
  if ((ins.item.mask & TVIF_INTEGRAL)) n->integral = std::max(1, ins.itemex.iIntegral);
  auto& sib = parent->children;
  size_t at = sib.size();
  if (ins.hInsertAfter == TVI_FIRST) {
    at = 0;
  } else if (ins.hInsertAfter == TVI_SORT) {
    std::string t = TextOf(hwnd, n);
    at = 0;
    while (at < sib.size() && CollateCompare(TextOf(hwnd, sib[at]), t) <= 0) ++at;
  } else if (ins.hInsertAfter && ins.hInsertAfter != TVI_LAST) {
    Node* after = NodeOf(s, ins.hInsertAfter);
    int i = after ? IndexIn(sib, after) : -1;
    if (i >= 0) at = static_cast<size_t>(i) + 1;
  }
  sib.insert(sib.begin() + at, n);
  s->owned.emplace(n, std::move(owned));
  InvalidateRect(hwnd, nullptr, TRUE);
  return Handle(n);
}

Node* Next(TreeState* s, Node* n, UINT code) {
  switch (code) {
    case TVGN_ROOT: return s->root.children.empty() ? nullptr : s->root.children.front();
    case TVGN_CARET: return s->caret;
    case TVGN_DROPHILITE: return s->dropHilite;
    case TVGN_FIRSTVISIBLE: {
      std::vector<Node*> v = VisibleList(s);
      if (s->firstVisible && IndexIn(v, s->firstVisible) >= 0) return s->firstVisible;
      return v.empty() ? nullptr : v.front();
    }
    case TVGN_LASTVISIBLE: {
      std::vector<Node*> v = VisibleList(s);
      return v.empty() ? nullptr : v.back();
    }
    default: break;
  }
  if (!n) return code == TVGN_CHILD ? (s->root.children.empty() ? nullptr : s->root.children.front()) : nullptr;
  switch (code) {
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      auto& sib = n->parent->children;
      int i = IndexIn(sib, n) + (code == TVGN_NEXT ? 1 : -1);
      return i >= 0 && i < static_cast<int>(sib.size()) ? sib[i] : nullptr;
    }
    case TVGN_PARENT: return n->parent == &s->root ? nullptr : n->parent;
    case TVGN_CHILD: return n->children.empty() ? nullptr : n->children.front();
    case TVGN_NEXTVISIBLE: {
      // Into an open item's children, else on to the next sibling of the item or of a parent.
      if (!IsVisible(s, n)) return nullptr;
      if (Expanded(n) && !n->children.empty()) return n->children.front();
      for (Node* at = n; at && at != &s->root; at = at->parent) {
        auto& sib = at->parent->children;
        int i = IndexIn(sib, at);
        if (i + 1 < static_cast<int>(sib.size())) return sib[i + 1];
      }
      return nullptr;
    }
    case TVGN_PREVIOUSVISIBLE: {
      // The previous sibling's last visible descendant, else the parent.
      if (!IsVisible(s, n)) return nullptr;
      auto& sib = n->parent->children;
      int i = IndexIn(sib, n);
      if (i == 0) return n->parent == &s->root ? nullptr : n->parent;
      Node* at = sib[i - 1];
      while (Expanded(at) && !at->children.empty()) at = at->children.back();
      return at;
    }
    default: return nullptr;
  }
}

void SortChildren(HWND hwnd, Node* n, bool recurse, PFNTVCOMPARE compare, LPARAM param) {
  if (compare) {
    std::stable_sort(n->children.begin(), n->children.end(),
                     [&](Node* a, Node* b) { return compare(a->param, b->param, param) < 0; });
  } else {
    std::vector<std::pair<std::string, Node*>> keyed;
    for (Node* c : n->children) keyed.emplace_back(TextOf(hwnd, c), c);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CollateCompare(a.first, b.first) < 0; });
    for (size_t i = 0; i < keyed.size(); ++i) n->children[i] = keyed[i].second;
  }
  if (recurse)
    for (Node* c : n->children) SortChildren(hwnd, c, true, compare, param);
}

int FirstVisibleIndex(TreeState* s, const std::vector<Node*>& v) {
  int i = s->firstVisible ? IndexIn(v, s->firstVisible) : 0;
  return i < 0 ? 0 : i;
}

int PerPage(HWND hwnd, TreeState* s) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return std::max(0, static_cast<int>(rc.bottom) / std::max(1, s->itemHeight));
}

bool ItemRect(HWND hwnd, TreeState* s, Node* n, bool textOnly, RECT* rc) {
  std::vector<Node*> v = VisibleList(s);
  int i = IndexIn(v, n);
  if (i < 0) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  int y = (i - FirstVisibleIndex(s, v)) * s->itemHeight;
  int left = (Depth(n) + ((GetWindowLongA(hwnd, GWL_STYLE) & TVS_LINESATROOT) ? 1 : 0)) * s->indent;
  if (s->images[TVSIL_NORMAL]) left += 16;
  if (textOnly) {
    *rc = RECT{left, y, left + static_cast<int>(TextOf(hwnd, n).size()) * kCharWidth + 4, y + s->itemHeight};
  } else {
    *rc = RECT{0, y, client.right, y + s->itemHeight};
  }
  return true;
}

void EnsureVisible(HWND hwnd, TreeState* s, Node* n) {
  for (Node* p = n->parent; p && p != &s->root; p = p->parent)
    if (!Expanded(p)) Expand(hwnd, s, p, TVE_EXPAND);
  std::vector<Node*> v = VisibleList(s);
  int i = IndexIn(v, n), first = FirstVisibleIndex(s, v), page = std::max(1, PerPage(hwnd, s));
  if (i < first) s->firstVisible = n;
  else if (i >= first + page) s->firstVisible = v[i - page + 1];
}

TreeState* Tree(HWND hwnd) { return KindOf(hwnd) == Kind::TreeView ? StateOf<TreeState>(hwnd) : nullptr; }

}  // namespace

int TreeViewFind(HWND treeView, const std::string& text) {
  TreeState* s = Tree(treeView);
  if (!s) return -1;
  std::vector<Node*> v = VisibleList(s);
  for (size_t i = 0; i < v.size(); ++i)
    if (EqualsNoCase(TextOf(treeView, v[i]), text)) return static_cast<int>(i);
  for (size_t i = 0; i < v.size(); ++i)
    if (StartsWithNoCase(TextOf(treeView, v[i]), text)) return static_cast<int>(i);
  return -1;
}

// The index counts the visible items from the top, as a person sees the tree.
bool TreeViewPick(HWND treeView, int index, std::string* why) {
  TreeState* s = Tree(treeView);
  std::vector<Node*> v = s ? VisibleList(s) : std::vector<Node*>();
  if (index < 0 || index >= static_cast<int>(v.size())) {
    if (why) *why = "no such visible item";
    return false;
  }
  if (GetFocus() != treeView) SetFocus(treeView);
  if (!IsWindow(treeView)) return true;
  Select(treeView, s, v[index], TVC_BYMOUSE);
  if (IsWindow(treeView)) {
    NMHDR hdr{};
    NotifyParent(treeView, &hdr, NM_CLICK);
  }
  return true;
}

LRESULT CALLBACK TreeViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TreeState* s = StateOf<TreeState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<TreeState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_DESTROY:
      while (!s->root.children.empty()) DeleteNode(hwnd, s, s->root.children.back());
      return 0;
    case WM_NCDESTROY: DetachState<TreeState>(hwnd); return 0;
    case TVM_INSERTITEMA:
      return lParam ? reinterpret_cast<LRESULT>(Insert(hwnd, s, *reinterpret_cast<const TVINSERTSTRUCTA*>(lParam))) : 0;
    case TVM_DELETEITEM: {
      HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
      if (h == TVI_ROOT || !h) {
        while (!s->root.children.empty()) DeleteNode(hwnd, s, s->root.children.back());
        s->caret = nullptr;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
      }
      Node* n = NodeOf(s, h);
      if (!n) return FALSE;
      DeleteBranch(hwnd, s, n);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_EXPAND: return Expand(hwnd, s, NodeOf(s, reinterpret_cast<HTREEITEM>(lParam)), static_cast<UINT>(wParam));
    case TVM_GETNEXTITEM: {
      HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
      Node* n = NodeOf(s, h);
      if (h && h != TVI_ROOT && !n && wParam != TVGN_ROOT && wParam != TVGN_CARET && wParam != TVGN_DROPHILITE &&
          wParam != TVGN_FIRSTVISIBLE && wParam != TVGN_LASTVISIBLE)
        return 0;
      return reinterpret_cast<LRESULT>(Handle(Next(s, n, static_cast<UINT>(wParam))));
    }
    case TVM_SELECTITEM: {
      HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
      Node* n = NodeOf(s, h);
      if (h && !n) return FALSE;
      switch (wParam & 0xFF) {
        case TVGN_CARET: return Select(hwnd, s, n, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
          if (s->dropHilite) s->dropHilite->state &= ~TVIS_DROPHILITED;
          s->dropHilite = n;
          if (n) n->state |= TVIS_DROPHILITED;
          InvalidateRect(hwnd, nullptr, TRUE);
          return TRUE;
        case TVGN_FIRSTVISIBLE:
          if (n) {
            EnsureVisible(hwnd, s, n);
            s->firstVisible = n;
          }
          return TRUE;
        default: return FALSE;
      }
    }
    case TVM_GETITEMA: {
      TVITEMA* out = reinterpret_cast<TVITEMA*>(lParam);
      Node* n = out ? NodeOf(s, out->hItem) : nullptr;
      if (!n) return FALSE;
      if ((out->mask & TVIF_TEXT) && out->pszText && out->cchTextMax > 0) CopyOut(TextOf(hwnd, n), out->pszText, out->cchTextMax);
      if (out->mask & TVIF_IMAGE) out->iImage = n->image;
      if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = n->selectedImage;
      if (out->mask & TVIF_PARAM) out->lParam = n->param;
      if (out->mask & TVIF_STATE) out->state = n->state & out->stateMask;
      if (out->mask & TVIF_CHILDREN) out->cChildren = n->childrenGiven ? n->cChildren : !n->children.empty();
      return TRUE;
    }
    case TVM_SETITEMA: {
      const TVITEMA* in = reinterpret_cast<const TVITEMA*>(lParam);
      Node* n = in ? NodeOf(s, in->hItem) : nullptr;
      if (!n) return FALSE;
      ApplyItem(n, *in);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_GETITEMSTATE: {
      Node* n = NodeOf(s, reinterpret_cast<HTREEITEM>(wParam));
      return n ? (n->state & static_cast<UINT>(lParam)) : 0;
    }
    case TVM_GETCOUNT: return static_cast<LRESULT>(s->owned.size());
    case TVM_GETVISIBLECOUNT: return PerPage(hwnd, s);
    case TVM_ENSUREVISIBLE: {
      Node* n = NodeOf(s, reinterpret_cast<HTREEITEM>(lParam));
      if (!n) return FALSE;
      EnsureVisible(hwnd, s, n);
      return TRUE;
    }
    case TVM_SORTCHILDREN: {
      HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
      Node* n = (!h || h == TVI_ROOT) ? &s->root : NodeOf(s, h);
      if (!n) return FALSE;
      SortChildren(hwnd, n, wParam != 0, nullptr, 0);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_SORTCHILDRENCB: {
      const TVSORTCB* sort = reinterpret_cast<const TVSORTCB*>(lParam);
      if (!sort) return FALSE;
      Node* n = (!sort->hParent || sort->hParent == TVI_ROOT) ? &s->root : NodeOf(s, sort->hParent);
      if (!n || !sort->lpfnCompare) return FALSE;
      SortChildren(hwnd, n, wParam != 0, sort->lpfnCompare, sort->lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_GETITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc) return FALSE;
      Node* n = NodeOf(s, *reinterpret_cast<HTREEITEM*>(rc));
      return n && ItemRect(hwnd, s, n, wParam != 0, rc);
    }
    case TVM_HITTEST: {
      TVHITTESTINFO* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
      if (!hit) return 0;
      hit->hItem = nullptr;
      RECT client;
      GetClientRect(hwnd, &client);
      if (hit->pt.y < 0) hit->flags = TVHT_ABOVE;
      else if (hit->pt.y >= client.bottom) hit->flags = TVHT_BELOW;
      else {
        std::vector<Node*> v = VisibleList(s);
        int i = FirstVisibleIndex(s, v) + hit->pt.y / std::max(1, s->itemHeight);
        if (i >= static_cast<int>(v.size())) {
          hit->flags = TVHT_NOWHERE;
        } else {
          RECT text;
          ItemRect(hwnd, s, v[i], true, &text);
          hit->hItem = Handle(v[i]);
          hit->flags = hit->pt.x < text.left - (s->images[TVSIL_NORMAL] ? 16 : 0) ? TVHT_ONITEMINDENT
                       : hit->pt.x < text.left ? TVHT_ONITEMICON
                       : hit->pt.x < text.right ? TVHT_ONITEMLABEL
                                                : TVHT_ONITEMRIGHT;
        }
      }
      return reinterpret_cast<LRESULT>(hit->hItem);
    }
    case TVM_SETIMAGELIST: {
      int kind = static_cast<int>(wParam);
      if (kind != TVSIL_NORMAL && kind != TVSIL_STATE) return 0;
      HIMAGELIST old = s->images[kind];
      s->images[kind] = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST: {
      int kind = static_cast<int>(wParam);
      return (kind == TVSIL_NORMAL || kind == TVSIL_STATE) ? reinterpret_cast<LRESULT>(s->images[kind]) : 0;
    }
    case TVM_GETINDENT: return s->indent;
    case TVM_SETINDENT: s->indent = std::max(0, static_cast<int>(wParam)); return TRUE;
    case TVM_SETITEMHEIGHT: {
      int old = s->itemHeight;
      s->itemHeight = static_cast<int>(wParam) == -1 ? kItemHeight : std::max(1, static_cast<int>(wParam));
      return old;
    }
    case TVM_GETITEMHEIGHT: return s->itemHeight;
    case TVM_SETBKCOLOR: {
      COLORREF old = s->bk;
      s->bk = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case TVM_SETTEXTCOLOR: {
      COLORREF old = s->text;
      s->text = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(s->text);
    case TVM_EDITLABELA:
    case TVM_GETEDITCONTROL:
    case TVM_CREATEDRAGIMAGE:
    case TVM_ENDEDITLABELNOW: return 0;
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      TVHITTESTINFO hit{};
      hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SendMessageA(hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      Node* n = NodeOf(s, hit.hItem);
      if (msg == WM_LBUTTONDOWN && n) {
        if (hit.flags & TVHT_ONITEMINDENT) Expand(hwnd, s, n, TVE_TOGGLE);
        else Select(hwnd, s, n, TVC_BYMOUSE);
      }
      if (IsWindow(hwnd)) {
        NMHDR hdr{};
        NotifyParent(hwnd, &hdr, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK);
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      NMHDR hdr{};
      if (NotifyParent(hwnd, &hdr, NM_DBLCLK) == 0 && s->caret && IsWindow(hwnd)) Expand(hwnd, s, s->caret, TVE_TOGGLE);
      return 0;
    }
    case WM_KEYDOWN: {
      NMTVKEYDOWN kd{};
      kd.wVKey = static_cast<WORD>(wParam);
      kd.flags = HIWORD(lParam);
      NotifyParent(hwnd, &kd.hdr, TVN_KEYDOWN);
      if (!IsWindow(hwnd)) return 0;
      std::vector<Node*> v = VisibleList(s);
      if (v.empty()) return 0;
      int i = s->caret ? IndexIn(v, s->caret) : -1;
      Node* to = nullptr;
      switch (wParam) {
        case VK_UP: to = i > 0 ? v[i - 1] : v.front(); break;
        case VK_DOWN: to = i + 1 < static_cast<int>(v.size()) ? v[i + 1] : v.back(); break;
        case VK_HOME: to = v.front(); break;
        case VK_END: to = v.back(); break;
        case VK_RIGHT:
          if (s->caret) {
            if (!Expanded(s->caret)) Expand(hwnd, s, s->caret, TVE_EXPAND);
            else if (!s->caret->children.empty()) to = s->caret->children.front();
          }
          break;
        case VK_LEFT:
          if (s->caret) {
            if (Expanded(s->caret)) Expand(hwnd, s, s->caret, TVE_COLLAPSE);
            else if (s->caret->parent != &s->root) to = s->caret->parent;
          }
          break;
        default: break;
      }
      if (to && IsWindow(hwnd)) {
        Select(hwnd, s, to, TVC_BYKEYBOARD);
        if (IsWindow(hwnd)) EnsureVisible(hwnd, s, to);
      }
      return 0;
    }
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
