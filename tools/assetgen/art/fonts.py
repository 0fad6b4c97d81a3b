def generate():
    pass
