"""Sounds of the kitchen's furniture: the knock of a tapped table, cupboard or chair. The
kitchen's pictures are Twemoji and the shared table drawing (assets/art/pictures/kitchen.json)."""

import prepare_assets as pa

S = pa.sox_synth
SOUNDS = {
    # A knuckle on wood: a low thump with a short woody rattle.
    "audio/kitchen/knock.wav": S("synth", "0.18", "sine", "220:110", "synth", "0.18", "brownnoise", "mix",
                                 "lowpass", "900", "fade", "q", "0.002", "0.18", "0.14", "norm", "-4"),
}
