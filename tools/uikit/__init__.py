"""What the scene generators share: scene-file UI elements (elements), pictures drawn in pure
Python (raster) and the set of pictures a generator writes (pictures). A generator adds the
tools folder to its import path once and imports `uikit.<module>`."""
