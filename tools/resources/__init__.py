"""The resource build; Resources/README.md says how to use it."""
