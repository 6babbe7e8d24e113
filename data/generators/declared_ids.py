"""The ids a program's code addresses, declared on their control lines as NAME=NUMBER (the build makes the
constants of dialog_ids/<LAYOUT>.h from them)."""


def declare(lines, ids_of_layout):
    """The template lines with the control ids that `ids_of_layout(layout)` ({number: NAME}) names written as
    NAME=NUMBER."""
    out, ids = [], {}
    for line in lines:
        words = line.split(" ")
        if line.startswith("dialog "):
            ids = ids_of_layout(words[1])
        elif line.startswith("  ") and not line.startswith("    ") and len(words) > 3 and words[3].isdigit() \
                and int(words[3]) in ids:
            words[3] = f"{ids[int(words[3])]}={words[3]}"
            line = " ".join(words)
        out.append(line)
    return out
