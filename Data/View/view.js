// Draws the game's snapshot, polled from the runner, and sends a click as one tap and Escape as the back key.
// The snapshot's points are screen pixels from the bottom-left corner of the phone's screen.
"use strict";

const token = new URLSearchParams(window.location.search).get("token") || "";
const canvas = document.getElementById("screen");
const status = document.getElementById("status");
const context = canvas.getContext("2d");

let last = null;   // the snapshot drawn last
let fit = null;    // how the phone's screen sits in the canvas: scale and offsets, in CSS pixels
const waiting = []; // viewDrawn's promises: { name, resolve }

function route(name) {
  return name + "?token=" + encodeURIComponent(token);
}

// The phone's screen point in the canvas, and back.
function toPage(x, y) {
  return [fit.left + x * fit.scale, fit.top + (fit.height - y) * fit.scale];
}
function toScreen(px, py) {
  return [(px - fit.left) / fit.scale, fit.height - (py - fit.top) / fit.scale];
}
// A box [x, y, width, height] as the canvas draws it: left, top, width, height.
function boxOnPage(rect) {
  const [left, top] = toPage(rect[0], rect[1] + rect[3]);
  return [left, top, rect[2] * fit.scale, rect[3] * fit.scale];
}

function fitScreen(screen) {
  const ratio = window.devicePixelRatio || 1;
  const width = canvas.clientWidth, height = canvas.clientHeight;
  if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
  }
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  const scale = Math.min(width / screen.width, height / screen.height);
  fit = {
    scale: scale,
    left: (width - screen.width * scale) / 2,
    top: (height - screen.height * scale) / 2,
    width: screen.width,
    height: screen.height,
  };
}

function rgba(color, alpha) {
  return "rgba(" + color[0] + "," + color[1] + "," + color[2] + "," + (color[3] / 255) * alpha + ")";
}

function label(text, left, top, width, height, colour) {
  context.fillStyle = colour;
  context.textAlign = "center";
  context.textBaseline = "middle";
  const size = Math.max(8, Math.min(18, height * 0.6));
  context.font = size + "px sans-serif";
  context.fillText(text, left + width / 2, top + height / 2, Math.max(width, 10));
}

function drawCity(city) {
  context.fillStyle = "#3b5a3a";
  context.fillRect(fit.left, fit.top, fit.width * fit.scale, fit.height * fit.scale);
  for (const box of city.boxes) {
    const [left, top, width, height] = boxOnPage(box.rect);
    context.fillStyle = box.zone ? "rgba(200, 180, 140, 0.55)" : "rgba(120, 120, 120, 0.4)";
    context.fillRect(left, top, width, height);
    context.strokeStyle = "#2a2a2a";
    context.strokeRect(left, top, width, height);
    label(box.label, left, top, width, Math.min(height, 24), "#101010");
  }
  for (const person of city.people) {
    const [x, y] = toPage(person.point[0], person.point[1]);
    context.fillStyle = "#f0d040";
    context.beginPath();
    context.arc(x, y, 4, 0, 2 * Math.PI);
    context.fill();
    context.fillStyle = "#ffffff";
    context.font = "9px sans-serif";
    context.textAlign = "center";
    context.fillText(person.label, x, y - 8);
  }
}

function drawItem(item) {
  const [left, top, width, height] = boxOnPage(item.rect);
  if (width <= 0 || height <= 0 || item.alpha <= 0) return;
  context.save();
  if (item.clip) {
    const [cl, ct, cw, ch] = boxOnPage(item.clip);
    context.beginPath();
    context.rect(cl, ct, cw, ch);
    context.clip();
  }
  const off = item.interactable === false;
  if (item.kind === "Text") {
    label(item.text || "", left, top, width, height, rgba(item.color, item.alpha));
  } else if (item.sprite || item.kind === "Image" || item.kind === "RawImage" || item.interactable !== undefined) {
    context.fillStyle = rgba(item.color, item.alpha * (item.sprite ? 0.35 : 0.8));
    context.fillRect(left, top, width, height);
    context.strokeStyle = off ? "rgba(90, 90, 90, " + item.alpha + ")" : "rgba(255, 255, 255, " + item.alpha * 0.7 + ")";
    context.lineWidth = item.interactable !== undefined ? 2 : 1;
    context.strokeRect(left, top, width, height);
    if (item.sprite) label(item.sprite, left, top, width, Math.min(height, 16), "rgba(255,255,255," + item.alpha * 0.8 + ")");
    if (item.value !== undefined && item.kind !== "ScrollRect") {
      context.fillStyle = "rgba(80, 200, 120, " + item.alpha * 0.6 + ")";
      context.fillRect(left, top + height - 4, width * Math.max(0, Math.min(1, item.value)), 4);
    }
  }
  if (off) {
    context.fillStyle = "rgba(0, 0, 0, 0.35)";
    context.fillRect(left, top, width, height);
  }
  context.restore();
}

function draw(snapshot) {
  fitScreen(snapshot.screen);
  context.clearRect(0, 0, canvas.clientWidth, canvas.clientHeight);
  drawCity(snapshot.city);
  for (const item of snapshot.ui) drawItem(item);
  last = snapshot;
  settleWaiting();
}

// Where an element of the UI is drawn, by its path or its name: [left, top, width, height] in CSS pixels.
function drawnBox(name) {
  if (!last || !fit) return null;
  for (const item of last.ui)
    if (item.path === name || item.name === name) return boxOnPage(item.rect);
  return null;
}

function settleWaiting() {
  for (let i = waiting.length - 1; i >= 0; --i) {
    const box = drawnBox(waiting[i].name);
    if (box) {
      waiting[i].resolve(box);
      waiting.splice(i, 1);
    }
  }
}

// A promise of the element's box once a snapshot that draws it has been drawn (for the browser test).
window.viewDrawn = function (name) {
  return new Promise((resolve) => {
    waiting.push({ name: name, resolve: resolve });
    settleWaiting();
  });
};

async function poll() {
  for (;;) {
    try {
      const reply = await fetch(route("snapshot"), { cache: "no-store" });
      if (!reply.ok) {
        status.textContent = "the game answered " + reply.status;
        if (reply.status === 403) return;
      } else {
        const snapshot = await reply.json();
        draw(snapshot);
        status.textContent = "frame " + snapshot.frame + ", " + snapshot.time.toFixed(1) + " s" + (lastTap ? "; " + lastTap : "");
      }
    } catch (error) {
      status.textContent = "the game is gone (" + error + ")";
      return;
    }
    await new Promise((resolve) => window.requestAnimationFrame(resolve));
  }
}

let lastTap = "";
canvas.addEventListener("click", async (event) => {
  if (!fit) return;
  const bounds = canvas.getBoundingClientRect();
  const [x, y] = toScreen(event.clientX - bounds.left, event.clientY - bounds.top);
  if (x < 0 || y < 0 || x > fit.width || y > fit.height) return;
  const reply = await fetch(route("tap"), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ x: x, y: y }),
  });
  const answer = reply.ok ? await reply.json() : null;
  lastTap = answer ? "tap at " + Math.round(x) + "," + Math.round(y) + ": " + (answer.ui || "the city") : "tap refused";
});

window.addEventListener("keydown", (event) => {
  if (event.key === "Escape") fetch(route("back"), { method: "POST" });
});

poll();
