"""Birds that belong to no island."""

from modelling.model import Model
from parts.landmarks import add_gulls


def gulls():
    """Three that wheel about the origin."""
    model = Model("Flock")
    add_gulls(model, (0, 0, 0), 6)
    return model


MODELS = {"props/gulls": gulls}
