"""The kit that the scripts in assets/models/ build with.

Everything here is in the game's own space: +X right, +Y up, +Z forward, metres and degrees.
"""
