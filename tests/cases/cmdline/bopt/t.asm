.define val /5/
x = val
