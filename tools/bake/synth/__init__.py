"""Turns scores and recipes into samples. docs/sound.md describes both."""
