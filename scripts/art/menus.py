"""Drawings and sounds of the main menu: the title screen's sky and hills, the popup card, the
dimming layer, and the spoken "Let's play!"."""
import prepare_assets as pa


def draw_title_sky(w, h, recipe):
    """A sunny sky over rolling hills, with a few clouds and flowers."""
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#6ec3f4"/><stop offset="1" stop-color="#d4f1ff"/></linearGradient>')
    body = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>',
            f'<circle cx="{w * 0.85}" cy="{h * 0.18}" r="{h * 0.1}" fill="#ffd93b"/>',
            f'<circle cx="{w * 0.85}" cy="{h * 0.18}" r="{h * 0.13}" fill="#ffd93b" opacity="0.3"/>']
    for i, (cx, cy, s) in enumerate([(0.15, 0.15, 1.0), (0.45, 0.1, 0.8), (0.65, 0.25, 0.6)]):
        x, y, r = w * cx, h * cy, h * 0.05 * s
        body.append(f'<g fill="#ffffff" opacity="0.92"><circle cx="{x}" cy="{y}" r="{r * 1.3}"/>'
                    f'<circle cx="{x + r * 1.4}" cy="{y + r * 0.2}" r="{r}"/>'
                    f'<circle cx="{x - r * 1.4}" cy="{y + r * 0.3}" r="{r * 0.9}"/></g>')
    body.append(f'<path d="M0 {h * 0.7} Q{w * 0.25} {h * 0.52} {w * 0.5} {h * 0.68} T{w} {h * 0.62} '
                f'V{h} H0 Z" fill="#8fd46f"/>')
    body.append(f'<path d="M0 {h * 0.82} Q{w * 0.3} {h * 0.7} {w * 0.6} {h * 0.8} T{w} {h * 0.76} '
                f'V{h} H0 Z" fill="#6cbf58"/>')
    for i in range(14):
        x = w * (0.04 + i * 0.07)
        y = h * (0.88 + 0.05 * ((i * 7) % 3) / 2)
        color = ["#ff8fab", "#ffd166", "#ffffff", "#c77dff"][i % 4]
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{h * 0.012:.1f}" fill="{color}"/>')
    return pa.svg_doc(w, h, "".join(body), defs)


def draw_popup_card(w, h, recipe):
    """A rounded card with a thick friendly border, for the popups."""
    color = recipe.get("color", "#fff6e0")
    r = min(w, h) * 0.12
    body = (f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{r}" fill="#000000" opacity="0.2"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 20}" rx="{r}" fill="{color}" '
            f'stroke="#ff9f43" stroke-width="12"/>')
    return pa.svg_doc(w, h, body)


def draw_play_button(w, h, recipe):
    """A big round green button with a white triangle."""
    r = min(w, h) / 2 - 10
    cx, cy = w / 2, h / 2
    t = r * 0.45
    body = (f'<circle cx="{cx}" cy="{cy + 8}" r="{r}" fill="#000000" opacity="0.2"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#4cd964" stroke="#ffffff" stroke-width="14"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.35}" r="{r * 0.55}" fill="#ffffff" opacity="0.18"/>'
            f'<path d="M{cx - t * 0.7} {cy - t} L{cx + t * 1.05} {cy} L{cx - t * 0.7} {cy + t} Z" '
            f'fill="#ffffff" stroke="#ffffff" stroke-width="10" stroke-linejoin="round"/>')
    return pa.svg_doc(w, h, body)


DRAWINGS = {
    "title-sky": draw_title_sky,
    "popup-card": draw_popup_card,
    "play-button": draw_play_button,
}

SOUNDS = {
    "audio/menus/letsplay.wav": pa.voice("Let's play!", "f3", 80, 150, 300),
}
