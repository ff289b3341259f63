// The messages that enable or disable toolbar buttons, and the switch that lets F8 toggle the toolbar.
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

void EnableButton(const CGrid& g, int buttonId, bool on) {
    if (HWND button = ToolbarButton(g, buttonId)) EnableWindow(button, on ? TRUE : FALSE);
}

}  // namespace

void OnEnableEditButton(CGrid& g, bool on, Unused) { EnableButton(g, 601, on); }
void OnEnableSearchButton(CGrid& g, bool on, Unused) { EnableButton(g, 602, on); }
void OnEnableMergeButton(CGrid& g, bool on, Unused) { EnableButton(g, 608, on); }
void OnEnableRowNumbersButton(CGrid& g, bool on, Unused) { EnableButton(g, 609, on); }
void OnEnableExportButton(CGrid& g, bool on, Unused) { EnableButton(g, 610, on); }
void OnEnablePrintButton(CGrid& g, bool on, Unused) { EnableButton(g, 611, on); }
void OnSetEnableToolbarToggle(CGrid& g, bool on, Unused) { g.Settings.ENABLETOOLBARTOGGLE = on; }
