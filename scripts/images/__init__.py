"""One module an area of the program: each defines draw(), which
make_images.py calls after its own drawings, in file-name order. A module
takes its shapes and save() from make_images."""
