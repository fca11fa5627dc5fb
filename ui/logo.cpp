#include "res/resource_ids.h"
#include "ui/converter_dialog.h"
#include "ui/web_pages.h"

void ConverterDialog::OnPaint(tarvex::PaintContext& dc) {
    if (m_host.IsIconic()) {
        // The icon centred in the client area; negative when the area is smaller.
        const tarvex::Rect client = dc.GetClientRect();
        const tarvex::Point icon = dc.GetIconSize();
        const int x = (client.Width() - icon.x + 1) / 2;
        const int y = (client.Height() - icon.y + 1) / 2;
        dc.DrawIcon(x, y, m_iconId);
        return;
    }

    // The frame gives only the position; the bitmap keeps its own size.
    const tarvex::Rect logo = LogoRect();
    dc.DrawBitmap(tarvex::kIdLogoBitmap, logo.left, logo.top);

    // The logo's background is the colour of its top-left pixel; everything of
    // that colour connected to it takes the window's face colour, so the logo
    // sits on the dialog whatever the theme. Grey inside the coin stays.
    const tarvex::ColorRef background = dc.GetPixel(logo.left, logo.top);
    if (background != tarvex::kInvalidColor) {
        dc.FloodFillWithFace(logo.left, logo.top, background);
    }
}

void ConverterDialog::OnMouseMove(tarvex::Point point) {
    if (LogoRect().Contains(point)) {
        m_host.SetCursor(tarvex::kIdHandCursor);
    }
}

void ConverterDialog::OnLButtonUp(tarvex::Point point) {
    if (LogoRect().Contains(point)) {
        m_host.OpenInBrowser(tarvex::kLogoPage);
    }
}

tarvex::Rect ConverterDialog::LogoRect() {
    return m_host.GetDlgItemClientRect(tarvex::kIdLogoFrame);
}
