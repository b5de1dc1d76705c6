/*
 * Runs the block writes of every GravadorAoFundo on one shared worker thread. `iniciar` queues a
 * writer under the line's lock and starts the thread on first use. `trabalhar` takes writers in
 * queue order and calls their `gravar` without holding the lock. `esperar` waits on the same
 * condition variable until `m_gravando` clears, then takes back the block and the failure text.
 * That one mutex guards the queue and every writer's fields.
 */
#include "cargabal/gravacao/GravadorAoFundo.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace cargabal {

LinhaDeGravacao::~LinhaDeGravacao() {
  if (!m_linha.joinable()) return;
  {
    std::lock_guard<std::mutex> trava(m_trava);
    m_encerrar = true;
  }
  m_sinal.notify_all();
  m_linha.join();
}

void LinhaDeGravacao::trabalhar() {
  std::unique_lock<std::mutex> trava(m_trava);
  for (;;) {
    // Wakes for a queued writer or for shutdown; once shutdown is set, the queue is still drained
    // before the thread returns.
    m_sinal.wait(trava, [this] { return !m_fila.empty() || m_encerrar; });
    if (m_fila.empty()) return;
    GravadorAoFundo& arquivo = *m_fila.front();
    m_fila.pop_front();
    const char* dados = arquivo.m_bloco.dados();
    const qsizetype tamanho = arquivo.m_tamanho;
    const qint64 posicao = arquivo.m_posicao;
    // The write runs unlocked so other files can queue blocks meanwhile; this writer's fields stay
    // untouched because `m_gravando` is still true.
    trava.unlock();
    QString falha;
    try {
      falha = arquivo.m_gravar(dados, tamanho, posicao);
    } catch (const std::exception& erro) {
      falha = QString::fromLocal8Bit(erro.what());
    } catch (...) {
      falha = QStringLiteral("erro desconhecido");
    }
    trava.lock();
    arquivo.m_falha = std::move(falha);
    arquivo.m_gravando = false;
    // notify_all: owners of several files and destructors all wait on this one variable.
    m_sinal.notify_all();
  }
}

GravadorAoFundo::GravadorAoFundo(LinhaDeGravacao& linha, Gravar gravar)
    : m_linha(linha), m_gravar(std::move(gravar)) {}

GravadorAoFundo::~GravadorAoFundo() {
  std::unique_lock<std::mutex> trava(m_linha.m_trava);
  m_linha.m_sinal.wait(trava, [this] { return !m_gravando; });
}

void GravadorAoFundo::iniciar(MemoriaGrande&& bloco, qsizetype tamanho, qint64 posicao) {
  {
    std::lock_guard<std::mutex> trava(m_linha.m_trava);
    // A block not yet taken back by `esperar` still has data, so this refuses to overwrite it.
    if (m_gravando || m_bloco.dados()) throw std::logic_error("o bloco anterior ainda não foi devolvido");
    m_bloco = std::move(bloco);
    m_tamanho = tamanho;
    m_posicao = posicao;
    m_falha.clear();
    m_gravando = true;
    m_linha.m_fila.push_back(this);
    if (!m_linha.m_linha.joinable()) m_linha.m_linha = std::thread([l = &m_linha] { l->trabalhar(); });
  }
  m_linha.m_sinal.notify_all();
}

MemoriaGrande GravadorAoFundo::esperar(QString& falha) {
  std::unique_lock<std::mutex> trava(m_linha.m_trava);
  m_linha.m_sinal.wait(trava, [this] { return !m_gravando; });
  falha = std::exchange(m_falha, QString());
  return std::move(m_bloco);
}

}  // namespace cargabal
