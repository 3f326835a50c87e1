"""The pictures of Vurl, and the means to compose and store them."""
